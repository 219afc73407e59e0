/*
 * Drives an enemy's AI behaviours on a simulated clock and checks which of them wait, stand ready
 * or act at a given moment. A test first calls AddEnemy, which fills the shared enemy reference
 * that States and Blocks dereference, then advances app and compares the string from States.
 * Position in that string is position in the behaviour list, and the list order also decides
 * priority. Run times are picked just before and just after a limit, so a changed delay shows up
 * as a wrong letter.
 */
#include "Yard.h"
#include "combat/abilities/MBossGorvaldUnstoppableAbility.h"
#include "combat/ai/MAIController.h"
#include "combat/melee/MMeleeManager.h"
#include "combat/pathfinding/MCharacterPathfinding.h"

namespace MCharacterController {
namespace {

class Behaviour : public Yard {
protected:
    /// `abilities` are children that go beside the walking ones.
    void AddEnemy(std::string_view behaviours, std::string_view abilities = "") {
        // Doubled braces are literal ones for fmt. The first placeholder sits inside a JSON array
        // and the second inside an object, so callers pass comma-separated elements and members
        // without the outer brackets. A defence chance of 100 takes the dice out of every guard
        // test that does not set its own.
        enemy = Add<MAIController>(Vec3(0), fmt::format(R"("MAIController": {{"behaviours": [{}]}},
            "MAITarget": {{"targetTags": ["Player"]}}, "MMeleeManager": {{"defaultDefenseChance": 100}},
            "NavMeshAgent": {{"speed": 2}}, "MCharacterPathfinding_Navigation": {{}},
            "children": {{"Components": {{"children": {{"Abilities": {{"children": {{{}}}}}}}}}}})",
                                                        behaviours, abilities));
    }
    MCharacter& AddHero(Vec3 position) { return Add(position, R"("tag": "Player", "MCharacter": {})"); }

    /// A letter for each behaviour: Acting, Ready or waiting.
    std::string States() const {
        std::string states;
        // A null entry still adds a blank, which keeps each letter at its behaviour's index.
        for (const auto& each : enemy->Behaviours())
            states += !each ? ' ' : each->isActive ? 'A' : each->isWaittingToActive ? 'R' : '.';
        return states;
    }
    // Deals one point from one metre in front of the unrotated enemy, at no stamina cost, so
    // neither direction nor stamina can refuse the block. A blow that gets through has its usual
    // effects on the enemy, which later calls in the same test inherit.
    bool Blocks() {
        MDamage blow(1);
        blow.sender = app.Spawn(R"({"position": [0, 0, 1]})");
        blow.staminaBlockCost = 0;
        enemy->OnReceiveAttack(blow, nullptr);
        return !blow.result_HitPass;
    }

    Ref<MAIController> enemy;
};

TEST_F(Behaviour, TheLastReadyOneActsAloneOnTheCharactersOwnClock) {
    AddEnemy(R"({"type": "MIdleBehaviour", "waitTimeClamp": 1, "actionTimeClamp": 1}, null,
                {"type": "MIdleBehaviour", "waitTimeClamp": [0, 1], "waitTimeAC": 7, "actionTimeClamp": 2},
                {"type": "MIdleBehaviour", "waitTimeClamp": 0.5, "useActiveAuto": false})");
    app.Run(0.9);
    EXPECT_EQ(States(), ". .R");
    app.Run(0.2);
    // Three are ready after 1.1 s, but one alone acts: index 2, the latest in the list that may
    // start by itself. Index 3 was ready earlier and stays so, because useActiveAuto is false.
    EXPECT_EQ(States(), "R AR");

    // The 5 s without control do not count. Index 2 has acted for 0.1 s; 3.6 s at half speed add
    // 1.8, giving 1.9 of its 2 s, and the next 0.4 s bring it to 2.1, so index 0 takes over.
    enemy->ActiveControl(false);
    app.Run(5);
    enemy->ActiveControl(true);
    enemy->control_CustomTimeScale = 0.5f;
    app.Run(3.6);
    EXPECT_EQ(States(), "R AR");
    app.Run(0.4);
    EXPECT_EQ(States(), "A .R");

    enemy->ResetCharacter();
    EXPECT_EQ(States(), ". ..");
}

TEST_F(Behaviour, AnInterruptionNeedsPermissionAndPriority) {
    AddEnemy(R"({"type": "MIdleBehaviour", "interruptWithPriority": false}, {"type": "MIdleBehaviour"},
                {"type": "MIdleBehaviour"}, {"type": "MIdleBehaviour", "canInterruptOtherBehaviours": false})");
    const auto at = [&](int index) { return enemy->Behaviours()[index].get(); };
    EXPECT_FALSE(enemy->TryActiveBehaviour(at(2), nullptr, false));
    EXPECT_TRUE(enemy->TryActiveBehaviour(at(2), at(1), true));
    // Against a running index 2, index 1 is earlier in the list, 2 is the running one itself, and
    // 3 comes later but may not interrupt. Index 0 succeeds below despite its place, because
    // interruptWithPriority is false.
    for (const int refused : {1, 2, 3}) EXPECT_FALSE(enemy->TryActiveBehaviour(at(refused), at(2), true)) << refused;
    EXPECT_TRUE(enemy->TryActiveBehaviour(at(0), at(2), true));
    EXPECT_EQ(States(), "A...");
}

TEST_F(Behaviour, WanderingEndsNearTheTargetOrAtOnceWithNowhereToGo) {
    AddEnemy(
        R"({"type": "MRandomMovementBehaviour", "waitTimeClamp": 1, "actionTimeClamp": 60, "movementRadius": [1, 2]})");
    MCharacter& hero = AddHero({0, 0, 12});
    app.Run(1.5);
    EXPECT_EQ(States(), "A");
    ASSERT_TRUE(app.RunUntil([&] { return States() == "."; }, 15));
    EXPECT_LT(Distance(enemy->Owner().Position(), hero.Owner().Position()), 3.1f);

    // The floor ends 15 m from the centre, so at 40 m there is no mesh near the hero. Three
    // seconds cover the 1 s wait more than twice, yet no frame may show the behaviour acting.
    hero.Motor().SetEnabled(false);
    hero.Owner().SetPosition({40, 0, 0});
    EXPECT_FALSE(app.RunUntil([&] { return States() != "."; }, 3));
}

TEST_F(Behaviour, AnAttackNeedsATargetAndLastsOnlyThroughAChase) {
    AddEnemy(R"({"type": "MBasicAttackBehaviour", "waitTimeClamp": 0.5, "actionTimeClamp": 60})",
             R"("Attack": {"MSkillBasicAbility": {"canDeactiveAuto": false}})");
    app.Run(1);
    EXPECT_EQ(States(), "R");

    AddHero({0, 0, 14});
    ASSERT_TRUE(app.RunUntil([&] { return enemy->Pathfinding()->isFollowing; }, 0.1));
    // The chase has begun, but the behaviour is already waiting again. It acts once another 0.5 s
    // have passed and then lasts as long as the path, far less than its 60 s limit.
    EXPECT_EQ(States(), ".");
    app.Run(1);
    EXPECT_EQ(States(), "A");
    ASSERT_TRUE(app.RunUntil([&] { return !enemy->Pathfinding()->isPathfinding; }, 15));
    EXPECT_EQ(States(), ".");
}

TEST_F(Behaviour, TheChargeStartsAtOnceAndTheBehaviourWaitsAgain) {
    // With canActiveAuto false the charge cannot start by itself, so an active charge proves that
    // the behaviour started it.
    AddEnemy(R"({"type": "MBossGorvaldUnstoppableBehaviour", "waitTimeClamp": 1, "actionTimeClamp": 60})",
             R"("Charge": {"MBossGorvaldUnstoppableAbility": {"canActiveAuto": false, "canDeactiveAuto": false}})");
    const Ref<AMCharacterAbility> charge = enemy->Owner().GetComponentInChildren<MBossGorvaldUnstoppableAbility>();
    app.Run(0.9);
    EXPECT_FALSE(charge->IsActive());
    app.Run(0.2);
    EXPECT_TRUE(charge->IsActive());
    EXPECT_EQ(States(), ".");
}

TEST_F(Behaviour, AReadyGuardMeetsTheBlowThatRaisesItUnlessItIsReeling) {
    AddEnemy(R"({"type": "MDefenseBehaviour", "useActiveAuto": false, "waitTimeClamp": 2, "actionTimeClamp": 1})",
             R"("Reaction": {"MReactionAbility": {"canActiveAuto": false, "canDeactiveAuto": false}})");
    app.Run(1.9);
    EXPECT_FALSE(Blocks());
    app.Run(0.2);
    EXPECT_EQ(States(), "R");
    // The guard is ready after 2.1 s, but the reaction to the first blow is still running and
    // prevents the block. Renewing control below clears it.
    EXPECT_FALSE(Blocks());

    enemy->ActiveControl(true);
    EXPECT_TRUE(Blocks());
    EXPECT_EQ(States(), ".");
    app.Run(0.9);
    EXPECT_TRUE(Blocks());
    app.Run(0.2);
    EXPECT_FALSE(enemy->IsDefense());

    // The wait runs from the blow that raised the guard: 0.9 + 0.2 + 1 = 2.1 s, past the 2 s
    // needed. A failed roll at chance 0 then leaves the guard ready.
    app.Run(1);
    enemy->MeleeManager()->currentDefenseChance = 0;
    EXPECT_FALSE(Blocks());
    EXPECT_EQ(States(), "R");
}

TEST_F(Behaviour, AReadyGuardRisesAtItsChance) {
    AddEnemy(R"({"type": "MDefenseBehaviour", "useActiveAuto": false, "waitTimeClamp": 0.1, "actionTimeClamp": 0.1})");
    enemy->ActiveControl(true);
    for (const int chance : {0, 25, 100}) {
        enemy->MeleeManager()->currentDefenseChance = chance;
        int raised = 0;
        constexpr int blows = 80;
        for (int i = 0; i < blows; ++i) {
            // Waiting for the old guard to drop matters, since it would block the next blow
            // without a new roll.
            ASSERT_TRUE(app.RunUntil([&] { return States() == "R" && !enemy->IsDefense(); }, 2));
            // Unblocked blows cost hit points, and 80 of them could kill the enemy before the
            // count is complete.
            enemy->ChangeHp(enemy->MaxHp());
            raised += Blocks();
        }
        // The tolerance is 10 blows: a chance of 25 expects 20 of 80 and accepts 10 to 30.
        EXPECT_NEAR(raised, blows * chance / 100.0, blows / 8.0) << chance;
    }
}

}  // namespace
}  // namespace MCharacterController
