/*
 * Turns each key into a list of stacks through `Matches`, and builds the counting, adding and
 * removing of items on that list. Adding and removing decide how an amount is spread, then leave
 * each single stack to the create, delete, increase and decrease operations. Quantity changes of
 * existing stacks end in `Store`, which applies the limit. Events are raised after the stack or
 * the map has changed.
 */
#include "economy/inventory/InventoryData.h"

#include <algorithm>

#include "economy/inventory/InventoryManager.h"
#include "engine/math/Random.h"
#include "framework/core/Saturating.h"
#include "framework/networking/CheckRealTime.h"

namespace MySystem::GameCoreSys::GameFoundation::Inventory {

namespace {

std::shared_ptr<ItemInfoAsset> InfoOf(const ItemKey& item) {
    return FindInCatalog<ItemInfoAsset>(InventoryManager::ItemInfos(), item);
}

}  // namespace

void InventoryData::Describe(Type<InventoryData>& type) {
    // The file has a member for each event, always null.
    for (const char* event : {"OnItemCreated", "OnItemDeleted", "OnIncreaseItemQuantity", "OnDecreaseItemQuantity",
                              "OnUpdateDisplayItemQuantity"}) {
        type.Property(event, [](const InventoryData&) { return Json(); });
    }
    type.Base<IData>().Field("ItemDatas", &InventoryData::itemDatas);
}

Ref<InventoryData> InventoryData::Instance() {
    return DataOf<InventoryManager>();
}

InventoryData::Stacks InventoryData::Matches(const StackKey& key) const {
    // A key made from a stack yields that stack, with no check that the map holds it. One made
    // from a null stack has no test either and matches nothing, which is how the calls by instance
    // id refuse an unknown id.
    if (key.stack) return {key.stack};
    Stacks matches;
    for (const auto& [instanceId, stack] : itemDatas) {
        if (stack && key.test && key.test(*stack)) matches.push_back(stack);
    }
    return matches;
}

InventoryData::Stack InventoryData::ByInstanceId(std::string_view instanceId) const {
    const Stack* stack = itemDatas.Find(instanceId);
    return stack && !instanceId.empty() ? *stack : nullptr;
}

bool InventoryData::TryFindItemData(const StackKey& key, Stack& itemData) const {
    const Stacks matches = Matches(key);
    itemData = matches.empty() ? nullptr : matches.front();
    return itemData != nullptr;
}

bool InventoryData::TryFindItemDataByInstanceId(std::string_view instanceId, Stack& itemData) const {
    return TryFindItemData(ByInstanceId(instanceId), itemData);
}

int InventoryData::TryFindItemDatas(const StackKey& key, Stacks* target, bool clearTarget) const {
    const Stacks matches = Matches(key);
    if (target && clearTarget) target->clear();
    if (target) target->insert(target->end(), matches.begin(), matches.end());
    return static_cast<int>(matches.size());
}

int64_t InventoryData::GetQuantity(const StackKey& key) const {
    int64_t total = 0;
    // Stops at the type's limit, as a total that wrapped to a negative number would make
    // `TryRemoveItem` refuse.
    for (const Stack& stack : Matches(key)) total = SaturatingSum(total, stack->quantity);
    return total;
}

bool InventoryData::TryAddItem(std::string_view source, const ItemKey& item, int64_t amount, bool updateDisplay) {
    const auto info = InfoOf(item);
    return info && TryAddItem(source, *info, amount, updateDisplay);
}

bool InventoryData::TryAddItem(std::string_view source, const ItemInfoAsset& info, int64_t amount, bool updateDisplay) {
    if (amount < 0) return false;
    Stack stack;
    if (!info.stackable) {
        for (int64_t i = 0; i < amount; ++i) TryCreateItemData(source, info, stack, 1);
        return true;
    }
    if (!info.autoCreateWhenFull) {
        return TryFindItemData(info, stack) ? IncreaseItemQuantity(source, stack, amount, updateDisplay)
                                            : TryCreateItemData(source, info, stack, amount);
    }

    // With a limit of 0, the last loop would never shrink the amount, and so never end.
    if (info.maxQuantity < 1) return false;
    // With a limit of 10, stacks of 7 and 12 and an amount of 25, the first takes 3, the second is
    // passed over, and the 22 left make new stacks of 10, 10 and 2.
    for (const Stack& held : Matches(info)) {
        const int64_t room = info.maxQuantity - std::max<int64_t>(held->quantity, 0);
        // A stack from a time when the item's limit was higher is left as it is.
        if (room < 0) continue;
        IncreaseItemQuantity(source, held, std::min(amount, room), updateDisplay);
        if (amount <= room) return true;
        amount -= room;
    }
    // Passes the whole remainder each time, because `TryCreateItemData` cuts it to the limit.
    for (; amount > 0; amount -= info.maxQuantity) TryCreateItemData(source, info, stack, amount);
    return true;
}

bool InventoryData::TryRemoveItem(std::string_view source, const ItemKey& item, int64_t amount, bool updateDisplay) {
    const auto info = InfoOf(item);
    return info && TryRemoveItem(source, *info, amount, updateDisplay);
}

bool InventoryData::TryRemoveItem(std::string_view source, const ItemInfoAsset& info, int64_t amount,
                                  bool updateDisplay) {
    if (amount < 0) return false;
    Stacks stacks = Matches(info);
    if (!info.stackable) {
        // Checked before the loop, so that a shortage deletes no unit.
        if (std::ssize(stacks) < amount) return false;
        for (const Stack& unit : std::span(stacks).first(amount)) TryDeleteItemData(source, unit);
        return true;
    }

    // A purchase is checked against all the stacks together, so all of them pay. One that fills stack after stack
    // empties the newest first; otherwise the first stack, the one that is filled, pays first.
    if (stacks.empty() || GetQuantity(info) < amount) return false;
    if (!info.autoCreateWhenFull) std::ranges::reverse(stacks);
    // With `autoCreateWhenFull`, stacks of 10 and 4 and an amount of 6, the newer pays 4, and the
    // older pays 2 and keeps 8. The body runs once even for an amount of 0.
    do {
        const Stack stack = stacks.back();
        stacks.pop_back();
        // A negative quantity pays 0, or subtracting it would raise the amount still owed.
        const int64_t taken = std::max<int64_t>(0, std::min<int64_t>(stack->quantity, amount));
        if (taken == stack->quantity && info.autoDeleteWhenEmpty) {
            TryDeleteItemData(source, stack);
        } else {
            DecreaseItemQuantity(source, stack, taken, updateDisplay);
        }
        amount -= taken;
    } while (amount > 0 && !stacks.empty());
    return true;
}

bool InventoryData::TryCreateItemData(std::string_view, const ItemInfoAsset& info, Stack& itemData,
                                      int64_t initQuantity) {
    itemData = nullptr;
    const int64_t quantity = std::min(info.maxQuantity, initQuantity < 0 ? info.initQuantity.Value() : initQuantity);
    // An empty stack may be created only for an item whose definition does not delete empty
    // stacks.
    if (quantity < 0 || (quantity == 0 && info.autoDeleteWhenEmpty)) return false;

    const Stack stack = std::make_shared<ItemData>();
    stack->itemName = info.elementName;
    stack->itemId = info.elementId;
    // A launch with the same seed as an earlier one draws the ids that are in its save already.
    do {
        stack->instanceId = Random::Guid();
    } while (itemDatas.Contains(stack->instanceId));
    stack->collectedTime_Ticks = NetworkingSys::CheckRealTime::GetDateTime_UTC().ticks;
    stack->quantity = quantity;
    stack->mutableProperties = info.mutableProperties;
    // The stack is complete before it enters the map, and in the map before the event is raised,
    // so a listener can look it up by its id.
    stack->Initialize();

    itemData = itemDatas.Append(stack->instanceId, stack);
    OnItemCreated.Raise(*stack);
    return true;
}

// Taken by value, the pointer keeps the stack alive once the map has dropped it. The event is
// raised before `Dispose`, while the stack's contents are still intact.
bool InventoryData::TryDeleteItemData(std::string_view, Stack itemData) {
    if (!itemData || itemData->instanceId.empty() || !itemDatas.Remove(itemData->instanceId)) return false;
    OnItemDeleted.Raise(*itemData);
    itemData->Dispose();
    return true;
}

int InventoryData::TryDeleteItemDatas(std::string_view source, const StackKey& key, Stacks* target, bool clearTarget) {
    if (target && clearTarget) target->clear();
    int count = 0;
    // `Matches` returns a separate list, so deleting from the map does not disturb the loop.
    for (const Stack& stack : Matches(key)) {
        if (!TryDeleteItemData(source, stack)) continue;
        ++count;
        if (target) target->push_back(stack);
    }
    return count;
}

void InventoryData::Store(ChangeItemQuantityHandler& event, std::string_view source, const Stack& stack, int64_t change,
                          int64_t newQuantity, bool updateDisplay) {
    // Without a definition there is no known limit, and the quantity is stored as computed. The
    // event carries the change asked for, not the one made: with a limit of 100, adding 10 to 95
    // reports 10, 95 and 100.
    if (const auto info = InfoOf(*stack)) newQuantity = std::min(std::max<int64_t>(newQuantity, 0), info->maxQuantity);
    const int64_t oldQuantity = std::exchange(stack->quantity, newQuantity);
    event.Raise(source, *stack, change, oldQuantity, newQuantity);
    if (updateDisplay) UpdateDisplayItemQuantity(stack);
}

bool InventoryData::IncreaseItemQuantity(std::string_view source, const StackKey& key, int64_t changeQuantity,
                                         bool updateDisplay) {
    Stack stack;
    if (!TryFindItemData(key, stack) || changeQuantity < 0) return false;
    // A sum that wrapped to a negative number would be stored as 0.
    const int64_t sum = SaturatingSum(stack->quantity, changeQuantity);
    Store(OnIncreaseItemQuantity, source, stack, changeQuantity, sum, updateDisplay);
    return true;
}

bool InventoryData::DecreaseItemQuantity(std::string_view source, const StackKey& key, int64_t changeQuantity,
                                         bool updateDisplay) {
    Stack stack;
    // A stack that holds too little is refused outright, since `Store` would raise the negative
    // result to 0 and the payment would pass.
    if (!TryFindItemData(key, stack) || changeQuantity < 0 || stack->quantity < changeQuantity) return false;
    Store(OnDecreaseItemQuantity, source, stack, changeQuantity, stack->quantity - changeQuantity, updateDisplay);
    return true;
}

void InventoryData::UpdateDisplayItemQuantity(const StackKey& key) {
    if (Stack stack; TryFindItemData(key, stack)) OnUpdateDisplayItemQuantity.Raise(*stack, stack->quantity);
}

}  // namespace MySystem::GameCoreSys::GameFoundation::Inventory
