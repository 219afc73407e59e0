#pragma once

#include "economy/foundation/ACatalogElementInfoAsset.h"
#include "framework/safevalue/SafeValue.h"

namespace MySystem::GameCoreSys::GameFoundation::Inventory {

class ItemInfoAsset : public ACatalogElementOf<ItemKind> {
public:
    static void Describe(Type<ItemInfoAsset>& type);

    /// For kinds of item that do something when used; says whether they did.
    virtual bool Used(int /*amount*/) { return false; }
    void Editor_ResetQuantity();

    /// Copied into every new instance, and saved with it.
    std::optional<PropertyDictionary> mutableProperties;
    /// False makes every unit an instance of its own.
    bool stackable = true;
    /// Opens further stacks when one is full. Such an item is refused unless a stack holds at least 1.
    bool autoCreateWhenFull = false;
    /// What one stack holds.
    int64_t maxQuantity = INT64_MAX;
    /// The quantity of a new instance whose creator names none.
    SafeLong initQuantity;
    bool autoDeleteWhenEmpty = false;

    // For whoever handles the item; the inventory itself does not look at these.
    bool usable = true;
    bool autoUsed = false;
    bool deletable = true;
};

}  // namespace MySystem::GameCoreSys::GameFoundation::Inventory
