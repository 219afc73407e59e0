#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "economy/inventory/ItemData.h"
#include "economy/inventory/ItemInfoAsset.h"
#include "framework/data/IData.h"

namespace MySystem::GameCoreSys::GameFoundation::Inventory {

/// Picks stacks: one stack itself, those of an item named in any form, or those that pass a test.
struct StackKey {
    using Test = std::function<bool(const ItemData&)>;

    StackKey(std::shared_ptr<ItemData> stack) : stack(std::move(stack)) {}
    StackKey(const std::convertible_to<ItemKey> auto& item)
        : test([id = ItemKey(item).Id()](const ItemData& data) { return data.itemId == id; }) {}
    StackKey(const std::predicate<const ItemData&> auto& test) : test(test) {}

    std::shared_ptr<ItemData> stack;
    Test test;
};

/// The stacks that the player owns, oldest first. An operation that gives false has changed nothing, and a negative
/// amount is always refused. `source` says where a change comes from; `updateDisplay` asks the displays to show it.
class InventoryData : public IData {
public:
    using Stack = std::shared_ptr<ItemData>;
    using Stacks = std::vector<Stack>;
    /// The source, the stack, the change that was asked for, the old quantity and the new one.
    using ChangeItemQuantityHandler = Event<std::string_view, ItemData&, int64_t, int64_t, int64_t>;
    using ChangeItemQuantityDisplayValueHandler = Event<ItemData&, int64_t>;

    static void Describe(Type<InventoryData>& type);
    static Ref<InventoryData> Instance();

    /// The first match.
    bool TryFindItemData(const StackKey& key, Stack& itemData) const;
    bool TryFindItemDataByInstanceId(std::string_view instanceId, Stack& itemData) const;
    /// Counts the matches, and appends them to `target` if there is one.
    int TryFindItemDatas(const StackKey& key, Stacks* target = nullptr, bool clearTarget = true) const;
    /// Over all matches.
    int64_t GetQuantity(const StackKey& key) const;

    /// Spreads the amount over stacks as the item's definition says. What a lone stack cannot hold is lost.
    bool TryAddItem(std::string_view source, const ItemInfoAsset& info, int64_t amount, bool updateDisplay);
    bool TryAddItem(std::string_view source, const ItemKey& item, int64_t amount, bool updateDisplay);
    /// Takes from the newest stacks first, but the oldest units of an item that does not stack.
    bool TryRemoveItem(std::string_view source, const ItemInfoAsset& info, int64_t amount, bool updateDisplay);
    bool TryRemoveItem(std::string_view source, const ItemKey& item, int64_t amount, bool updateDisplay);

    /// A negative `initQuantity` asks for the definition's own.
    bool TryCreateItemData(std::string_view source, const ItemInfoAsset& info, Stack& itemData, int64_t initQuantity);
    bool TryDeleteItemData(std::string_view source, Stack itemData);
    /// Counts what it deletes, and appends that to `target` if there is one.
    int TryDeleteItemDatas(std::string_view source, const StackKey& key, Stacks* target = nullptr,
                           bool clearTarget = true);

    // These act on the first match, and keep its quantity within what a stack holds. None deletes an empty stack.

    bool IncreaseItemQuantity(std::string_view source, const StackKey& key, int64_t changeQuantity, bool updateDisplay);
    bool DecreaseItemQuantity(std::string_view source, const StackKey& key, int64_t changeQuantity, bool updateDisplay);
    void UpdateDisplayItemQuantity(const StackKey& key);

    bool TryDeleteItemDataByInstanceId(std::string_view source, std::string_view id) {
        return TryDeleteItemData(source, ByInstanceId(id));
    }
    bool IncreaseItemQuantityByInstanceId(std::string_view source, std::string_view id, int64_t change, bool display) {
        return IncreaseItemQuantity(source, ByInstanceId(id), change, display);
    }
    bool DecreaseItemQuantityByInstanceId(std::string_view source, std::string_view id, int64_t change, bool display) {
        return DecreaseItemQuantity(source, ByInstanceId(id), change, display);
    }
    void UpdateDisplayItemQuantityByInstanceId(std::string_view id) { UpdateDisplayItemQuantity(ByInstanceId(id)); }

    /// By instance id.
    OrderedMap<std::string, Stack> itemDatas;
    Event<ItemData&> OnItemCreated, OnItemDeleted;
    ChangeItemQuantityHandler OnIncreaseItemQuantity, OnDecreaseItemQuantity;
    ChangeItemQuantityDisplayValueHandler OnUpdateDisplayItemQuantity;

private:
    Stacks Matches(const StackKey& key) const;
    Stack ByInstanceId(std::string_view instanceId) const;
    void Store(ChangeItemQuantityHandler& event, std::string_view source, const Stack& stack, int64_t change,
               int64_t newQuantity, bool updateDisplay);
};

}  // namespace MySystem::GameCoreSys::GameFoundation::Inventory
