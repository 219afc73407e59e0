/*
 * Checks single blows: their damage, whom they hurt, recoil, the choice of attacks, weapons and
 * webs. Several tests skip the animation: SetWindow opens and closes an attack of the right hand,
 * and Touch reports a contact between that hand and an object. A contact counts only between
 * opening and closing, and the attack's values have to be set before it opens.
 */
#include "Ring.h"
#include "combat/character/MCharacterTarget.h"
#include "combat/equipment/MEquipmentManager.h"
#include "combat/equipment/MMeleeWeaponObject.h"
#include "combat/melee/MMeleeManager.h"
#include "combat/projectiles/MProjectileManager.h"
#include "engine/physics/Collider.h"

namespace MCharacterController {
namespace {

struct Melee : Ring {
    static MMeleeAttackObject& Fist(MCharacter& character) {
        return character.Owner().Find("Limbs/RightHand")->Require<MMeleeAttackObject>();
    }
    static void SetWindow(MCharacter& character, bool open, const MAttackData& attack = {}) {
        const MBodyPart parts[] = {MBodyPart(HumanBone::RightHand)};
        character.MeleeManager()->SetAttack(parts, open, attack);
    }
    // Hands the contact straight to the attack object, so no physics step and no real overlap are
    // needed.
    static void Touch(MCharacter& attacker, SceneObject& object) {
        Fist(attacker).OnAttackHit(Fist(attacker).Owner().Require<MMeleeHitBox>(), object.Require<Collider>());
    }
    static float Lost(const MCharacter& character) { return character.MaxHp() - character.CurrentHp(); }
};

TEST_F(Melee, DamageIsAddedMultipliedModifiedSharedAndRoundedToEven) {
    MCharacter &hero = Hero(), &thug = Dummy("thug", 5);
    // A multiplier of 0 leaves the sum alone, so the first row gives 10 + 5 = 15, while the second
    // gives (10 + 5) * 2 + 1 = 31. Halves go to the even neighbour: 50 percent of 5 is 2.5 and
    // becomes 2, and 50 percent of 7 is 3.5 and becomes 4.
    const std::array<float, 6> cases[] = {// template, addition, multiplier, modifier, percentage, delivered
                                          {10, 5, 0, 0, 100, 15},
                                          {10, 5, 2, 1, 100, 31},
                                          {5, 0, 0, 0, 50, 2},
                                          {7, 0, 0, 0, 50, 4},
                                          {5, 0, 0, 0, 30, 1}};
    for (const auto& [value, addition, multiplier, modifier, percentage, delivered] : cases) {
        MAttackData attack;
        attack.damageAddition = addition;
        attack.damageMultiplier = multiplier;
        Fist(hero).mDamage.damageValue = value;
        Fist(hero).damageModifier = modifier;
        Fist(hero).Owner().Require<MMeleeHitBox>().damagePercentage = percentage;
        thug.ResetHp(thug.MaxHp());
        // This touch comes before the window opens and must not count. Of the two inside it only
        // the first does, as one attack hurts the same victim once.
        Touch(hero, thug.Owner());
        SetWindow(hero, true, attack);
        Touch(hero, thug.Owner());
        Touch(hero, thug.Owner());
        SetWindow(hero, false);
        EXPECT_EQ(Lost(thug), delivered);
    }
}

TEST_F(Melee, OnlyAMultiAttackHurtsBystandersAndNoneHurtsAFriend) {
    MCharacter &hero = Hero(), &target = Dummy("thug", 3), &bystander = Dummy("thug", 6);
    // A single attack hurts only the target, so the test means something only if the hero has
    // picked the nearer thug.
    ASSERT_EQ(hero.Target(), &target);
    MAttackData attack;
    attack.damageAddition = 5;
    // Single has to come first, because the bystander is not healed and must still be unhurt when
    // it is checked.
    for (const MTargetType type : {MTargetType::Single, MTargetType::Multi}) {
        attack.targetType = type;
        for (MCharacter* attacker : {&hero, &target}) {
            SetWindow(*attacker, true, attack);
            Touch(*attacker, bystander.Owner());
            SetWindow(*attacker, false);
        }
        // Both the hero and the other thug touch him with a multi attack. The 5 is the hero's
        // alone, and a blow between friends would make it 10.
        EXPECT_EQ(Lost(bystander), type == MTargetType::Multi ? 5 : 0);
    }
}

TEST_F(Melee, EachAttackRecoilsOnceFromAWallInFront) {
    MCharacter& hero = Hero(R"({"children": {"Limbs/RightHand": {"MMeleeHitBox": {"hitBoxType": "All"}}}})");
    int recoils = 0;
    hero.MeleeManager()->OnRecoilHitEvent.Add([&](const MDamage&) { ++recoils; });
    // The totals run on from case to case. The hero looks along z, so the walls at -3 are behind
    // him and add nothing.
    const std::pair<const char*, int> cases[] = {
        {"[-2, 1, -3]", 0}, {"[2, 1, -3]", 0}, {"[-2, 1, 3]", 1}, {"[2, 1, 3]", 2}};
    for (const auto& [position, total] : cases) {
        SetWindow(hero, true);
        // Both walls are new objects, so the second is not left out for having been touched
        // before. Only the limit of one recoil for each attack can stop it.
        for (int wall = 0; wall < 2; ++wall)
            Touch(hero, app.Spawn(fmt::format(R"({{"position": {}, "BoxCollider": {{}}}})", position)));
        SetWindow(hero, false);
        EXPECT_EQ(recoils, total) << position;
    }
}

TEST_F(Melee, AnInterruptedAttackLeavesNothingOpen) {
    Hero();
    MCharacter& thug =
        Enemy("thug", {0, 0, 1.5f},
              R"({"MAIController": {"behaviours": []}, "MMeleeManager": {"anim_KickAttackParams": []}})");
    const auto isOpen = [&] {
        return std::ranges::any_of(thug.Owner().GetComponentsInChildren<MMeleeHitBox>(),
                                   [](const auto& box) { return box->Trigger().IsEnabled(); });
    };
    PressAttack(thug);
    // The strike has to fall while a hit box is open, otherwise there would be nothing to close.
    ASSERT_TRUE(app.RunUntil(isOpen, 1));
    EXPECT_TRUE(thug.MeleeManager()->inPerfectDodge);
    Strike(thug, {0, 1, 1});
    ASSERT_TRUE(Reaches(thug, "Hit", 0.1));
    // The attack never gets to its own end, so being hit has to close the boxes and the time for a
    // perfect dodge.
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(thug.MeleeManager()->inPerfectDodge);
}

TEST_F(Melee, AttacksAreChosenByDistanceAndMostlyPunches) {
    MMeleeManager& melee = *Hero().MeleeManager();
    std::shared_ptr<const MMeleeAttackParamsAsset> attack;
    int kicks = 0;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(melee.TryGetAttackAnimParams(1, attack));
        kicks += attack == melee.anim_KickAttackParams[0];
        ASSERT_TRUE(melee.TryGetAttackAnimParams(9, attack));
        ASSERT_EQ(attack->mSkillParams[0].GetName(), "005 - punch_leap");
    }
    // About a quarter of the close attacks should be kicks. The spread of such a count is near 14,
    // so 50 leaves ample room for chance.
    EXPECT_NEAR(kicks, 250, 50);
    EXPECT_FALSE(melee.TryGetAttackAnimParams(100, attack));
    // Out of range the call fails but still leaves an attack behind, so callers have to go by the
    // result and not by the pointer.
    EXPECT_TRUE(attack);

    // An attack without any skills cannot be used. Here the pointer must be cleared and not keep
    // the one from the call before.
    melee.anim_PunchAttackParams = melee.anim_KickAttackParams = {std::make_shared<MMeleeAttackParamsAsset>()};
    EXPECT_FALSE(melee.TryGetAttackAnimParams(1, attack));
    EXPECT_FALSE(attack);
}

TEST_F(Melee, AWeaponBringsItsOwnAttacksForAsLongAsItIsEquipped) {
    MCharacter& bruiser =
        Enemy("bruiser", {}, R"({"children": {"Hand Slot": {"MEquipmentSlot": {"animParam_Slot": "Movement ID"},
        "children": {"Bat": {"MMeleeWeaponObject": {"animValue_EquipmentId": 7, "overrideDefenseParams": true,
                                                    "defenseRate": 80, "defenseRange": -1}}}}}})");
    MMeleeManager& melee = *bruiser.MeleeManager();
    auto& equipment = bruiser.Owner().Require<MEquipmentManager>();
    const MBodyPart hand(HumanBone::RightHand);
    MEquipmentSlot* slot = equipment.GetEquipmentSlot(hand).Get();
    std::shared_ptr<const MMeleeAttackParamsAsset> attack;
    EXPECT_EQ(melee.currentAttackRange, 2.2f);
    EXPECT_EQ(melee.currentDefenseRate, 80);
    // The bat's range of -1 does not count as a value, and 90 applies in its place.
    EXPECT_EQ(melee.currentDefenseRange, 90);
    EXPECT_EQ(bruiser.Anim().GetInteger(AnimatorHash("Movement ID")), 7);

    EXPECT_FALSE(equipment.Equip(
        slot, &app.Spawn(R"({"MMeleeWeaponObject": {"mBodyPars": ["Head"]}})").Require<MMeleeWeaponObject>()));
    // A piece that does not fit is refused before the old one is put down, so the bat stays in the
    // hand.
    EXPECT_TRUE(slot->mEquipmentObject);
    EXPECT_TRUE(melee.TryGetAttackAnimParams(100, attack));

    EXPECT_TRUE(equipment.UnEnquip(slot));
    EXPECT_EQ(equipment.GetAnimatorEquipmentId(hand), -1);
    // The bruiser's attacks came from the bat alone, and without it there is none even at close
    // distance.
    EXPECT_FALSE(melee.TryGetAttackAnimParams(1, attack));
}

TEST_F(Melee, AWebPassesItsSenderStopsAtTheFirstThingAndReturnsToItsPoolOnce) {
    using namespace GameElementSys::PoolSys;
    app.Spawn(R"({"PoolManager": {}, "MProjectileManager": {"webProjectileObject": "@projectiles/web"}})");
    MCharacter &hero = Hero(), &near = Dummy("thug", 13), &far = Dummy("thug", 14);
    const auto fire = [&](Vec3 direction) {
        Ref<MWebProjectileObject> web;
        PoolManager::Instance()->GetPoolable(PoolIdentity("MWebProjectileObject"), web);
        web->Owner().SetPosition({0, 1, 0});
        MDamage damage(4);
        damage.sender = hero.Owner();
        damage.senderForce = direction;
        web->SetupDamage(damage);
        web->Fire();
        return web;
    };
    const auto first = fire({0, 0, 15});
    app.Run(0.6);
    EXPECT_FALSE(first->Active());
    // The three losses are packed into one vector: the hero who fired is passed, the near thug
    // takes 4, and the far one is shielded by him.
    EXPECT_EQ(Vec3(Lost(hero), Lost(near), Lost(far)), Vec3(0, 4, 0));

    // Getting the same object again shows that the first web went back to the pool. This one flies
    // upwards, where it meets nobody.
    ASSERT_EQ(fire({0, 1, 0}), first);
    app.Run(0.9);
    // A web that hits nothing lasts between 0.9 and 1.1 seconds. The first flight began 1.5
    // seconds ago, so its time must not end this one.
    EXPECT_TRUE(first->Active());
    app.Run(0.2);
    EXPECT_FALSE(first->Active());
}

}  // namespace
}  // namespace MCharacterController
