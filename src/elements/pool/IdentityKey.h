#pragma once

#include <memory>
#include <string_view>
#include <variant>

#include "elements/pool/Identity.h"

namespace MySystem {

/// The argument of a lookup that takes an id, a name or an identity. An absent identity and an empty name match
/// nothing. It borrows the name, so it is not to be kept.
template <class Kind>
class IdentityKey {
public:
    IdentityKey(int id) : key(id) {}
    IdentityKey(const char* name) : IdentityKey(std::string_view(name ? name : "")) {}
    IdentityKey(const std::string& name) : IdentityKey(std::string_view(name)) {}
    IdentityKey(std::string_view name) {
        if (!name.empty()) key = name;
    }
    /// For a kind that lists its well-known names in the enumeration `Kind::KnownName`.
    template <class Known>
        requires std::is_enum_v<Known> && std::same_as<Known, typename Kind::KnownName>
    IdentityKey(Known known) : IdentityKey(EnumName(known)) {}
    IdentityKey(std::nullptr_t) {}
    IdentityKey(const IIdentity<Kind>& identity) : key(identity.Id()) {}
    template <std::derived_from<IIdentity<Kind>> T>
    IdentityKey(const std::shared_ptr<T>& identity) {
        if (identity) key = identity->Id();
    }

    bool Matches(const IIdentity<Kind>& candidate) const {
        if (const int* id = std::get_if<int>(&key)) return candidate == *id;
        const auto* name = std::get_if<std::string_view>(&key);
        return name && candidate == *name;
    }

    /// The first match in a list of pointers, of which some may be empty.
    template <class List>
    typename List::value_type FindIn(const List& list) const {
        for (const auto& entry : list) {
            if (entry && Matches(*entry)) return entry;
        }
        return nullptr;
    }

    /// For a name, its hash.
    std::optional<int> Id() const {
        if (const int* id = std::get_if<int>(&key)) return *id;
        const auto* name = std::get_if<std::string_view>(&key);
        return name ? std::optional(NameHash(*name)) : std::nullopt;
    }

private:
    std::variant<std::monostate, int, std::string_view> key;
};

}  // namespace MySystem
