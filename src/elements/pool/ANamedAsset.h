#pragma once

#include "elements/pool/IdentityKey.h"

namespace MySystem {

/// The name of a content file without its folder, its extension and every occurrence of `typeSuffix`.
std::string NameFromFile(std::string_view key, std::string_view typeSuffix);
/// Splits "Catalog/Entry". Throws for a text of another form, the empty one aside.
std::pair<std::string, std::string> SplitCatalogPath(std::string_view path);

/// A data asset that is its own identity. Its id follows from its name unless content gives one; an asset that is a
/// whole file and gives no name takes the file's, less `T::typeSuffix`.
template <class T>
class ANamedAsset : public IIdentity<T> {
public:
    const std::string& Name() const override { return name; }
    int Id() const override { return id; }

    void ReadJson(const Json& json, Reader& reader) {
        TypeOf<T>().Read(static_cast<T*>(this), json, reader, "type");
        if (name.empty() && json.Find("type")) name = NameFromFile(reader.Source(), T::typeSuffix);
        if (id == 0) id = IdOfName(name);
    }

protected:
    void Rename(std::string newName) {
        name = std::move(newName);
        id = IdOfName(name);
    }

    std::string name;
    int id = 0;
};

}  // namespace MySystem
