/*
 * Checks how added and removed items are divided into stacks under the limits and flags of their
 * definition, and that a single instance keeps its id and properties over a restart.
 */
#include "economy/EconomyTest.h"

namespace GameCores {
namespace {

struct InventoryTest : EconomyTest {
    // Writes the quantity of every stack in order, such as "[10][3]", so a whole inventory can be
    // compared as one string. A stack that is empty but still there shows as "[0]".
    static std::string Stacks() {
        InventoryData::Stacks stacks;
        InventoryData::Instance()->TryFindItemDatas([](const ItemData&) { return true; }, &stacks);
        std::string text;
        for (const auto& stack : stacks) text += fmt::format("[{}]", stack->quantity.Value());
        return text;
    }
};

TEST_F(InventoryTest, StacksFollowTheItemsDefinition) {
    catalog = R"({"itemInfos": [
        {"elementName": "Unit", "stackable": false},
        {"elementName": "Endless"},
        {"elementName": "Lone", "maxQuantity": 10},
        {"elementName": "Tidy lone", "maxQuantity": 10, "autoDeleteWhenEmpty": true},
        {"elementName": "Many", "maxQuantity": 10, "autoCreateWhenFull": true},
        {"elementName": "Tidy many", "maxQuantity": 10, "autoCreateWhenFull": true, "autoDeleteWhenEmpty": true},
        {"elementName": "Roomless", "maxQuantity": 0, "autoCreateWhenFull": true}]})";
    Start();
    struct Case {
        const char* item;
        /// A negative one is a removal.
        std::vector<int64_t> changes;
        /// With a "!" in front for each refusal.
        const char* stacks;
    };
    // Adding beyond a limit fills what fits and succeeds: 8 + 5 gives 10. Removing more than there
    // is gets refused and changes nothing. With new stacks allowed, 23 becomes 10, 10 and 3;
    // taking 12 then empties the last and leaves 1 in the second. The emptied stack stays as "[0]"
    // unless the item is marked to be deleted when empty.
    const Case cases[] = {
        {"Unit", {5, -6, -3}, "![1][1]"},
        {"Endless", {INT64_MAX, 5}, "[9223372036854775807]"},
        {"Lone", {8, 5}, "[10]"},
        {"Lone", {-1, 25, -11, -10}, "!![0]"},
        {"Tidy lone", {0, 4, -4}, "!"},
        {"Many", {8, 25}, "[10][10][10][3]"},
        {"Many", {23, -24, -12}, "![10][1][0]"},
        {"Tidy many", {23, -12}, "[10][1]"},
        {"Roomless", {1}, "!"},
        {"Unknown", {1, -1}, "!!"},
    };
    InventoryData& inventory = *InventoryData::Instance();
    for (const auto& [item, changes, stacks] : cases) {
        std::string refusals;
        for (const int64_t change : changes) {
            const bool isDone = change < 0 ? inventory.TryRemoveItem("", item, -change, true)
                                           : inventory.TryAddItem("", item, change, true);
            if (!isDone) refusals += "!";
        }
        EXPECT_EQ(refusals + Stacks(), stacks) << item;
        // Clears what is left, because several cases use the same item and Stacks lists everything
        // held.
        inventory.TryDeleteItemDatas("", item);
    }
}

TEST_F(InventoryTest, AnInstanceKeepsItsIdAndPropertiesAcrossARestart) {
    catalog = R"({"itemInfos": [{"elementName": "Bat", "stackable": false, "mutableProperties": {"Wear": 0.5}}]})";
    Start();
    InventoryData::Stack bat;
    InventoryData::Instance()->TryAddItem("", "Bat", 1, false);
    ASSERT_TRUE(InventoryData::Instance()->TryFindItemData("Bat", bat));
    bat->mutableProperties.value()["Wear"] = 0.75;
    // The id is copied, because after the restart the instance has to be found again in newly
    // loaded data.
    const std::string instanceId = bat->instanceId;

    Restart();
    InventoryData::Instance()->TryAddItem("", "Bat", 1, false);
    ASSERT_TRUE(InventoryData::Instance()->TryFindItemDataByInstanceId(instanceId, bat));
    EXPECT_EQ(bat->mutableProperties.value()["Wear"], 0.75);
    EXPECT_TRUE(InventoryData::Instance()->TryDeleteItemDataByInstanceId("", instanceId));
    ASSERT_TRUE(InventoryData::Instance()->TryFindItemData("Bat", bat));
    // The second bat has the catalog's 0.5: wearing down the first must not have changed the
    // definition they share.
    EXPECT_EQ(bat->mutableProperties.value()["Wear"], 0.5);
}

}  // namespace
}  // namespace GameCores
