/*
 * Lets whole characters fight on the Ring fixture and checks which blows land, when, from where
 * and for how much. Attacks are started by PressAttack or by the enemies themselves, the app moves
 * time on, and handlers on the damage events note the outcome in local variables. Loops that reuse
 * a character therefore remove their handlers before those variables go, and most rounds destroy
 * their fighters so that the next one starts with new ones.
 */
#include <map>
#include <set>

#include "Ring.h"
#include "combat/abilities/AMHitAbility.h"
#include "combat/melee/MMeleeManager.h"

namespace MCharacterController {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

struct Cast : Ring {
    /// Presses attack five times a second, and lists the states whose blows landed or were blocked.
    std::vector<std::string> Mash(MCharacter& hero, const std::function<bool()>& done) {
        std::vector<std::string> blows;
        // The hero serves as the key by which the handler is removed below. It refers to the local
        // list, so it must be gone before this returns. The state is read during the event, while
        // the hero is still in the strike that landed.
        hero.MeleeManager()->OnDamageHitEvent.Add(
            &hero, [&](const MDamage& damage) { blows.push_back(damage.result_HitPass ? State(hero) : "blocked"); });
        // Gives up after 50 presses, about ten seconds, if the condition never comes true.
        for (int press = 0; press < 50; ++press) {
            PressAttack(hero);
            if (app.RunUntil(done, 0.2)) break;
        }
        hero.MeleeManager()->OnDamageHitEvent.Remove(&hero);
        return blows;
    }
};

TEST_F(Cast, EveryAttackLandsOnceFromTheFrontAtEveryDistanceAtWhichItIsChosen) {
    // The number says how many different attacks the fighter must show over all distances.
    const std::pair<const char*, size_t> attackers[] = {
        {"hero", 3}, {"thug", 3}, {"bruiser", 2}, {"guard", 2}, {"gorvald", 3}};
    for (const auto& [kind, attackCount] : attackers) {
        const bool isHero = kind == std::string("hero");
        MCharacter &hero = Hero(R"({"MCharacter": {"maxHp": 10000}})"), &enemy = Dummy(isHero ? "thug" : kind, 5);
        // The hero's own attacks are tried on a thug. In the other rows the enemy attacks and the
        // hero, with hit points for a hundred blows, is the victim.
        MCharacter &attacker = isHero ? hero : enemy, &victim = isHero ? enemy : hero;
        std::set<std::string> seen;
        std::vector<bool> wereFromTheFront;
        victim.OnStartReceiveDamageEvent.Add([&](const MDamage& damage) {
            wereFromTheFront.push_back(std::abs(AMHitAbility::CalHitAngle(victim.Owner(), damage)) < 1);
        });
        for (int i = 0; i < 100; ++i) {
            // Goes in 100 even steps from close up to just inside the range, both ends included.
            const float distance = Lerp(kind == std::string("gorvald") ? 1.f : 0.76f,
                                        attacker.MeleeManager()->currentAttackRange - 0.02f, float(i) / 99);
            // 47 and 360 have no common divisor, so all 100 rounds look in different directions.
            const Quat facing = FromEuler({0, 47 * i, 0});
            hero.ResetPositionAndRotation({0, 0, 0}, facing);
            // Puts the enemy straight ahead of the hero and turns him to face the hero.
            enemy.ResetPositionAndRotation(facing * Vec3(0, 0, distance), facing * FromEuler({0, 180, 0}));
            app.Run(0.1);
            // Drops whatever may still have landed from the round before.
            wereFromTheFront.clear();
            PressAttack(attacker);
            app.Run(0.1);
            // The set hands back the stored name whether it is new or known.
            const std::string attack = *seen.insert(State(attacker)).first;
            app.Run(3.5);
            // Exactly one entry is allowed, so a miss, a second hit and a blow from the side all
            // fail.
            EXPECT_THAT(wereFromTheFront, ElementsAre(true)) << kind << "'s " << attack << " at " << distance;
        }
        EXPECT_EQ(seen.size(), attackCount) << kind;
        hero.Owner().Destroy();
        enemy.Owner().Destroy();
        app.Frames();
    }
}

TEST_F(Cast, BothCombosLandEveryBlowOnEveryEnemyAndEndInAKnockDown) {
    const std::vector<std::string> punches{"Jab", "Cross", "Hook", "Uppercut"},
        kicks{"Front Kick", "Round Kick", "Spin Kick"};
    MCharacter& hero = Hero();
    std::set<size_t> lengths;
    for (const char* kind : {"thug", "bruiser", "guard", "gorvald"}) {
        for (int round = 0; round < 6; ++round) {
            hero.ResetPositionAndRotation({0, 0, 0}, noRotation);
            MCharacter& enemy = Dummy(kind, 1.5f);
            const auto blows = Mash(hero, [&] { return State(enemy).starts_with("Knocked"); });
            // The list must match one combo from start to end, so a lost, doubled or mixed strike
            // fails.
            EXPECT_THAT(blows, AnyOf(punches, kicks)) << kind;
            lengths.insert(blows.size());
            enemy.Owner().Destroy();
            app.Run(2);
        }
    }
    // Punches make four blows and kicks three. Two lengths prove that both combos came up within
    // the 24 rounds.
    EXPECT_EQ(lengths.size(), 2u);
}

TEST_F(Cast, AtMostOneBufferedPressCarriesIntoTheNextStrike) {
    // Punches only, and presses that stay valid, so that only the count of presses decides how far the combo goes.
    MCharacter& hero = Hero(R"({"MMeleeManager": {"kickShare": 0}, "children": {"Components/Abilities/Skills/Attack":
        {"MSkillBasicAbility": {"cacheActiveDuraction": 100}}}})");
    // One press leads to the second strike and another can wait for the third. The rest are
    // dropped, so five presses get no further than two, though the punches have four strikes.
    for (const auto& [presses, strikes] : {std::pair{1, 2}, {2, 3}, {5, 3}}) {
        hero.ResetPositionAndRotation({0, 0, 0}, noRotation);
        MCharacter& enemy = Dummy("thug", 1.5f);
        int blows = 0;
        hero.MeleeManager()->OnDamageHitEvent.Add(&hero, [&blows](const MDamage&) { ++blows; });
        PressAttack(hero);
        // Waits for the first blow to land, so that all the presses below fall into the first
        // strike.
        ASSERT_TRUE(app.RunUntil([&] { return blows == 1; }, 3));
        for (int press = 0; press < presses; ++press) PressAttack(hero);
        app.Run(5);
        EXPECT_EQ(blows, strikes) << presses << " presses during the first strike";
        // The counter belongs to this round, so the handler must not outlive it.
        hero.MeleeManager()->OnDamageHitEvent.Remove(&hero);
        enemy.Owner().Destroy();
        app.Run(2);
    }
}

TEST_F(Cast, TheSameAttackDealsTheSameDamageAtEveryFrameRate) {
    for (const double rate : {30, 144}) {
        app.Relaunch();
        Build();
        app.framesPerSecond = rate;
        // Without kicks the combo is the four punches, and the sum below is their damage in order,
        // 48 in all.
        MCharacter& hero = Hero(R"({"MMeleeManager": {"anim_KickAttackParams": []}})");
        MCharacter& thug = Dummy("thug", 1.6f);
        Mash(hero, [&] { return State(thug).starts_with("Knocked"); });
        EXPECT_EQ(thug.MaxHp() - thug.CurrentHp(), 8 + 10 + 12 + 18) << rate;
    }
}

TEST_F(Cast, TheGuardBlocksFromTheFrontUntilHisStaminaIsGone) {
    MCharacter &hero = Hero(R"({"MCharacter": {"maxHp": 1000}})"), &guard = Enemy("guard", {0, 0, 1.5f});
    bool recoiled = false;
    const auto blows = Mash(hero, [&] {
        // The recoil passes quickly, so it is looked for again and again and remembered once seen.
        // The first lost hit point ends the run.
        recoiled |= State(guard) == "Recoil";
        return guard.CurrentHp() < guard.MaxHp();
    });
    EXPECT_THAT(blows, ElementsAre("blocked", "blocked", "blocked", "blocked", testing::Ne("blocked")));
    EXPECT_TRUE(recoiled);
    // The point is about 101 degrees off the guard's front, a little behind his side.
    EXPECT_FALSE(guard.MeleeManager()->CanBlockAttack(guard.Owner().ToWorldPoint({1, 0, -0.2f})));
}

TEST_F(Cast, EachEnemyFindsTheHeroAndWindsUpBeforeHurtingHim) {
    for (const char* kind : {"thug", "bruiser", "guard", "gorvald"}) {
        MCharacter &hero = Hero(R"({"MCharacter": {"maxHp": 10000}})"), &enemy = Enemy(kind, {9, 0, 9});
        double attackStart = 0;
        int hits = 0;
        enemy.MeleeManager()->OnDamageHitEvent.Add([&](const MDamage&) {
            EXPECT_GE(Time::Now() - attackStart, 0.4) << kind << "'s " << State(enemy);
            ++hits;
        });
        const auto watch = [&] {
            // The start moves along during the first twentieth of a state and then stays, so the
            // wind-up is measured a little too short rather than too long.
            if (enemy.Anim().CurrentState().normalizedTime < 0.05f) attackStart = Time::Now();
            return hits == 5;
        };
        EXPECT_TRUE(app.RunUntil(watch, 50)) << kind << " hit " << hits << " times";
        hero.Owner().Destroy();
        enemy.Owner().Destroy();
        app.Frames();
    }
}

TEST_F(Cast, AGangSurroundsTheHeroAndEveryoneKeepsBusy) {
    MCharacter& hero = Hero(R"({"MCharacter": {"maxHp": 10000}})");
    hero.SetIsImmunity(true);
    std::vector<Ref<MCharacter>> gang;
    for (const char* kind : {"thug", "thug_b", "thug_c", "thug", "bruiser", "guard"})
        gang.emplace_back(Enemy(kind, {float(gang.size()) * 1.2f - 3, 0, 10}));
    std::map<const SceneObject*, int> hits;
    std::set<int> sides;
    hero.OnEndReceiveDamageEvent.Add([&](const MDamage& damage) {
        ++hits[damage.sender.Get()];
        // The classes are 0, 90, -90 and 180, so four entries mean that blows came from all sides.
        sides.insert(int(MDamageExtension::HitAngle(hero.Owner(), damage.sender->Position(), true)));
    });

    constexpr int frames = 60 * 60;
    std::vector<int> standing(gang.size());
    for (int frame = 0; frame < frames; ++frame) {
        app.Frames();
        for (size_t i = 0; i < gang.size(); ++i)
            standing[i] += State(*gang[i]) == "Ready" || State(*gang[i]) == "Taunt";
    }
    EXPECT_EQ(sides.size(), 4u);
    for (size_t i = 0; i < gang.size(); ++i) {
        // Looking up an enemy who never hit yields 0, which fails the check in the ordinary way.
        EXPECT_GE(hits[&gang[i]->Owner()], 6) << i;
        // Each may spend fewer than 1260 of the 3600 frames in the two idle states.
        EXPECT_LT(standing[i], frames * 0.35) << i;
    }
}

TEST_F(Cast, ABlowStopsAThugsWindUpButNotGorvalds) {
    const MCharacter& hero = Hero();
    // The thug has to come first. The hero is not healed in between, so after Gorvald's blow the
    // check for an unhurt hero could not hold.
    for (const char* kind : {"thug", "gorvald"}) {
        MCharacter& enemy = Dummy(kind, 1.5f);
        PressAttack(enemy);
        app.Run(0.3);
        Strike(enemy, {0, 1, 1});
        app.Run(2);
        EXPECT_EQ(hero.CurrentHp() < hero.MaxHp(), kind == std::string("gorvald"));
        EXPECT_FALSE(enemy.IsImmunity());
        enemy.Owner().Destroy();
    }
}

TEST_F(Cast, GorvaldChargesAndRagesWhenHurtEnough) {
    MCharacter &hero = Hero(R"({"MCharacter": {"maxHp": 10000}})"), &boss = Enemy("gorvald", {0, 0, 6});
    ASSERT_TRUE(Reaches(boss, "Charge Start", 20));
    hero.ResetCharacter();
    // Puts the hero back into the path of the charge, wherever the boss has turned by now.
    hero.ResetPositionAndRotation(boss.Owner().ToWorldPoint({0, 0, 6}), noRotation);
    for (const char* state : {"Charge", "Charge Stop"}) ASSERT_TRUE(Reaches(boss, state)) << state;
    EXPECT_THAT(State(hero), testing::StartsWith("Knocked"));
    // The strikes below would be lost on a boss who is still immortal.
    ASSERT_TRUE(app.RunUntil([&] { return !boss.IsImmortal(); }, 2));

    Strike(boss, {0, 1, 1}, "{}", 200);
    ASSERT_TRUE(Reaches(boss, "Rage", 0.1));
    Strike(boss, {0, 1, 1}, "{}", 200);
    // The first strike sets off the rage and the second falls into it, so only one of the two
    // counts.
    EXPECT_EQ(boss.CurrentHp(), boss.MaxHp() - 200);
    EXPECT_TRUE(app.RunUntil([&] { return !boss.IsImmortal(); }, 2));
}

}  // namespace
}  // namespace MCharacterController
