/*
 * Gives tags, currencies and items their own identity types, built from shared templates. Each
 * kind keeps its identities apart at compile time and chooses the field names under which their
 * name and id are described. The using directives at the end make the names of each part visible
 * across the economy and in GameCores.
 */
#pragma once

#include <string>

#include "elements/pool/IdentityKey.h"
#include "framework/core/ExtString.h"

namespace MySystem::GameCoreSys::GameFoundation {

namespace Tag {

struct TagKind {
    static void DescribeIdentity(auto& type, auto name, auto id) {
        // The one id is described under two field names, TagId and Id.
        type.Field("TagName", name).Field("TagId", id).Field("Id", id);
    }
};

using ITagIdentity = IIdentity<TagKind>;
using TagIdentity = Identity<TagKind>;
using TagKey = IdentityKey<TagKind>;

}  // namespace Tag

namespace Wallet {

// The spelling counts: CurrencyIdentity builds its name from the enumerator's text, so renaming
// Dinamond would change the name of that identity.
enum class CurrencyName { None = -1, Coin, Gold, Gem, Ruby, Dinamond, Cash };

struct CurrencyKind {
    using KnownName = CurrencyName;
    static void DescribeIdentity(auto& type, auto name, auto id) { type.Field("Id", id).Field("CurrencyName", name); }
};

using ICurrencyIdentity = IIdentity<CurrencyKind>;
using CurrencyKey = IdentityKey<CurrencyKind>;

class CurrencyIdentity : public Identity<CurrencyKind> {
public:
    using Identity::Identity;
    // Not explicit, so a bare CurrencyName can be passed where a CurrencyIdentity is expected.
    CurrencyIdentity(CurrencyName currency) : Identity(ExtString::ToText(currency)) {}
};

}  // namespace Wallet

namespace Inventory {

struct ItemKind {
    static void DescribeIdentity(auto& type, auto name, auto id) {
        type.Field("ItemName", name).Field("ItemId", id).Field("Id", id);
    }
};

using IItemIdentity = IIdentity<ItemKind>;
using ItemIdentity = Identity<ItemKind>;
using ItemKey = IdentityKey<ItemKind>;

/// Refers to an item whose definition is a `T`.
template <class T>
class ItemIdentityOf : public ItemIdentity {
public:
    using ItemIdentity::ItemIdentity;
    // Converts any item identity, without looking up whether its definition is a T.
    ItemIdentityOf(const ItemIdentity& identity) : ItemIdentity(identity) {}

    /// An empty name is saved as null.
    Json WriteJson() const {
        // Naming the base type writes the plain item form instead of coming back into this method.
        Json json = ToJson<ItemIdentity>(*this);
        if (Name().empty()) json["ItemName"] = nullptr;
        return json;
    }
};

}  // namespace Inventory

// The economy's parts all speak of one another, so each is visible throughout it.
namespace Transaction {}
namespace Reward {}
namespace Payment {}
using namespace Tag;
using namespace Wallet;
using namespace Inventory;
using namespace Transaction;
using namespace Reward;
using namespace Payment;

}  // namespace MySystem::GameCoreSys::GameFoundation

namespace GameCores {
using namespace MySystem;
using namespace MySystem::GameCoreSys::GameFoundation;
}  // namespace GameCores
