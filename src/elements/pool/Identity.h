#pragma once

#include <string>
#include <string_view>

#include "engine/core/TypeName.h"
#include "framework/core/Prelude.h"

namespace MySystem {

/// The hash of a text's UTF-16 code units from which every id is made. Saves hold its values, so it must never change.
int NameHash(std::string_view text);

/// The id that belongs to a name: its hash, or 0 for the empty name.
inline int IdOfName(std::string_view name) {
    return name.empty() ? 0 : NameHash(name);
}

/// Whatever goes by a name and an id. `Kind` is any type, and only keeps one family of identities from another.
template <class Kind>
class IIdentity {
public:
    virtual ~IIdentity() = default;

    virtual const std::string& Name() const = 0;
    virtual int Id() const = 0;

    bool operator==(const IIdentity& other) const { return Id() == other.Id(); }
    bool operator==(int id) const { return Id() == id; }
    bool operator==(std::string_view name) const { return !name.empty() && Name() == name; }
    int GetHashCode() const { return Id(); }
    const std::string& ToString() const { return Name(); }
};

/// Refers to something of that kind. Content writes just the name, or `{"name": ..., "id": ...}`; a kind whose
/// identities are saved gives their members in `Kind::DescribeIdentity(type, name, id)`.
template <class Kind>
class Identity : public IIdentity<Kind> {
public:
    Identity() = default;
    Identity(std::string_view name) : name(name), id(IdOfName(name)) {}
    Identity(const std::string& name) : Identity(std::string_view(name)) {}
    Identity(const char* name) : Identity(std::string_view(name)) {}
    Identity(std::string_view name, int id) : name(name), id(id) {}
    Identity(const IIdentity<Kind>& other) : name(other.Name()), id(other.Id()) {}
    /// Named after a class, without its namespaces.
    explicit Identity(const std::type_info& type) : Identity(TypeName(type)) {}

    const std::string& Name() const override { return name; }
    int Id() const override { return id; }
    void SetId(int value) { id = value; }

    static void Describe(Type<Identity>& type) {
        if constexpr (requires { Kind::DescribeIdentity(type, &Identity::name, &Identity::id); }) {
            Kind::DescribeIdentity(type, &Identity::name, &Identity::id);
        } else {
            type.Field("name", &Identity::name).Field("id", &Identity::id);
        }
    }

    void ReadJson(const Json& json, Reader& reader) {
        if (!reader.IsContent()) return ReadFields(*this, json, reader);
        *this = Identity();
        json.IsString() ? ReadValue(name, json, reader) : ReadFields(*this, json, reader);
        if (id == 0) id = IdOfName(name);
    }

private:
    std::string name;
    int id = 0;
};

}  // namespace MySystem
