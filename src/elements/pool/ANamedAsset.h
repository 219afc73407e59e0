#pragma once

#include "elements/pool/IdentityKey.h"

namespace MySystem {

/// Takes out every occurrence.
std::string WithoutTypeSuffix(std::string name, std::string_view typeSuffix);
/// Splits "Catalog/Entry". Throws for a text of another form, the empty one aside.
std::pair<std::string, std::string> SplitCatalogPath(std::string_view path);

/// A data asset that is its own identity. Where content leaves them out, its id follows from its name, and its name
/// from the asset's own "name" less `T::typeSuffix`.
template <class T>
class ANamedAsset : public IIdentity<T> {
public:
    const std::string& Name() const override { return name; }
    int Id() const override { return id; }

    static void Describe(Type<ANamedAsset>& type) { type.Field("name", &ANamedAsset::assetName); }
    void OnLoaded() {
        if (name.empty()) name = WithoutTypeSuffix(assetName, T::typeSuffix);
        if (id == 0) id = IdOfName(name);
    }

protected:
    void Rename(std::string newName) {
        name = std::move(newName);
        id = IdOfName(name);
    }

    std::string name;
    int id = 0;

private:
    std::string assetName;
};

}  // namespace MySystem
