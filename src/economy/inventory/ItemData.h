/*
 * Holds the state of one item stack and describes its fields for the type system. Two identities
 * live side by side: the number from Id() says which item it is, while the text comparison and the
 * hash go by the instance id, which tells stacks of the same item apart.
 */
#pragma once

#include <optional>
#include <string>

#include "economy/foundation/Identities.h"
#include "economy/foundation/Property.h"
#include "framework/core/IInitializable.h"
#include "framework/safevalue/SafeValue.h"

namespace MySystem::GameCoreSys::GameFoundation::Inventory {

/// One stack of an item that the player owns.
class ItemData : public IInitializable, public IItemIdentity {
public:
    static void Describe(Type<ItemData>& type) {
        // "ItemId" and "Id" are bound to the same member, so a change to itemId shows under both
        // names.
        type.Field("IsInitialized", &ItemData::isInitialized)
            .Field("ItemName", &ItemData::itemName)
            .Field("ItemId", &ItemData::itemId)
            .Field("InstanceId", &ItemData::instanceId)
            .Field("CollectedTime_Ticks", &ItemData::collectedTime_Ticks)
            .Field("Quantity", &ItemData::quantity)
            .Field("MutableProperties", &ItemData::mutableProperties)
            .Field("Id", &ItemData::itemId);
    }

    void Initialize() override { isInitialized = true; }
    // Drops only the properties; the initialized flag, the ids and the quantity stay as they were.
    void Dispose() { mutableProperties.reset(); }
    void Endcode() { quantity.ReEncode(); }

    const std::string& Name() const override { return itemName; }
    int Id() const override { return itemId; }
    using IItemIdentity::operator==;
    /// A text names the instance here, not the item.
    bool operator==(std::string_view text) const { return !text.empty() && text == instanceId; }
    // Built from the instance id, in step with the text comparison, and not from itemId.
    int GetHashCode() const { return IdOfName(instanceId); }

    std::string itemName;
    int itemId = 0;
    /// A GUID.
    std::string instanceId;
    /// UTC.
    int64_t collectedTime_Ticks = 0;
    SafeLong quantity;
    // No value differs from an empty map; Dispose goes back to no value.
    std::optional<OrderedMap<std::string, Property>> mutableProperties;
};

}  // namespace MySystem::GameCoreSys::GameFoundation::Inventory
