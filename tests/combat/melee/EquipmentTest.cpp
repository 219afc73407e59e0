/*
 * Checks how a slot accepts, swaps and gives up its piece, what it announces on the way, and when
 * a slot's body part equals another. The first test works on a thug whose holster already holds a
 * weapon, and the second on bare values.
 */
#include "Ring.h"
#include "combat/equipment/MEquipmentManager.h"
#include "combat/equipment/MEquipmentSlotPart.h"
#include "combat/equipment/MShooterWeaponObject.h"
#include "combat/melee/MMeleeManager.h"

namespace MCharacterController {
namespace {

using testing::ElementsAre;

using Equipment = Ring;

TEST_F(Equipment, ASlotTakesOnePieceThatFitsAndAnnouncesEveryChange) {
    MCharacter& thug = Enemy("thug", {}, R"({
        "MInventoryManager": {}, "MShooterManager": {}, "MEquipmentManager": {"mEquipmentSlots": ["Holster"]},
        "children": {"Holster": {"MEquipmentSlot": {"mBodyPart": "Hips", "slotTrans": "."}, "children": {
            "Sling": {"MShooterWeaponObject": {"mBodyPars": ["Hips"], "overrideAttackParams": true, "attackRange": 9}}
        }}}})");
    auto& equipment = thug.Owner().Require<MEquipmentManager>();
    const MBodyPart hips(HumanBone::Hips);
    MEquipmentSlot& slot = *equipment.GetEquipmentSlot(hips);
    // The sling was taken from the slot's children without a call to Equip, and its attack range
    // of 9 already applies.
    EXPECT_FALSE(slot.mEquipmentObject.As<MShooterWeaponObject>()->Shootable());
    EXPECT_EQ(thug.MeleeManager()->currentAttackRange, 9);

    // The handlers come after the sling, so its own arrival is not heard.
    std::vector<std::string> heard;
    slot.OnEquipEvent.Add([&](MEquipmentSlot&, MEquipmentObject*) { heard.emplace_back("on"); });
    slot.OnUnequipEvent.Add(
        [&](MEquipmentSlot&, MEquipmentObject* piece) { heard.emplace_back(piece ? "off" : "none"); });
    auto& belt = app.Spawn(R"({"MEquipmentObject": {"mBodyPars": ["Hips"]}})").Require<MEquipmentObject>();
    auto& rag = app.Spawn(R"({"MEquipmentObject": {}})").Require<MEquipmentObject>();
    // The belt fits, but the slot is taken and does not swap by itself. The manager does that
    // below.
    EXPECT_FALSE(slot.Equip(&belt, false));
    // A piece that names no body part fits nowhere.
    EXPECT_FALSE(equipment.Equip(&slot, &rag));
    EXPECT_TRUE(equipment.Equip(&slot, &belt));
    EXPECT_EQ(equipment.GetAnimatorEquipmentId(hips), MEquipmentManager::noEquipment);  // The slot has no parameter.
    EXPECT_TRUE(equipment.UnEnquip(&slot) && equipment.UnEnquip(&slot));
    // The swap puts the old piece off before the new one goes on. Emptying an empty slot succeeds
    // too and announces a null piece, while the two refusals are silent.
    EXPECT_THAT(heard, ElementsAre("off", "on", "off", "none"));
    EXPECT_TRUE(equipment.Use(&slot, &app.Spawn(R"({"MItemObject": {}})").Require<MItemObject>()));
}

TEST(MEquipmentSlotPart, EqualsNothingUntilItHasAnId) {
    const MBodyPart hips(HumanBone::Hips);
    MEquipmentSlotPart part;
    part.equipmentHolderPart = "Hips";
    // The name alone is not enough: until the id is set, even the comparison with that same name
    // fails.
    EXPECT_FALSE(part == MBodyPart() || part == 0 || part == "Hips");
    part.equipmentHolderId = hips.bodyPartId;
    EXPECT_TRUE(part == hips && part == "Hips");
}

}  // namespace
}  // namespace MCharacterController
