/*
 * Plays the hero through simulated keys, clicks and stick against shipped enemies, and checks
 * combos, dodges, skills, death and the boss by animation state, position and the blows that
 * landed. A test usually builds an Arena, adds a Dummy where the enemy must hold still or an Enemy
 * where it must act, and attaches Blows before the first input. Loops that compare frame rates,
 * keys or distances build a new Arena for each case, so nothing carries over.
 */
#include "Arena.h"
#include "combat/abilities/MReviveAbility.h"
#include "combat/abilities/MSkillBasicAbility.h"
#include "combat/melee/MMeleeManager.h"
#include "engine/feedback/FloatingBar.h"
#include "engine/input/Input.h"
#include "engine/render/Outline.h"
#include "engine/render/PostVolume.h"
#include "support/TestInput.h"

namespace MCharacterController {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

/// The blows that reach a character, with the state that the hero was in at each.
struct Blows : Object {
    // Copies each damage as it arrives, together with the hero's state at that moment, so entry i
    // of both lists belongs to the same blow. The callback holds this and hero by reference, so
    // neither may move or go away while the receiver can still be hit.
    Blows(MCharacter& receiver, MCharacter& hero) {
        receiver.OnEndReceiveDamageEvent.Add(this, [this, &hero](MDamage& damage) {
            all.push_back(damage);
            heroStates.push_back(StateOf(hero));
        });
    }
    std::vector<MDamage> all;
    std::vector<std::string> heroStates;
};

bool IsHurt(const MCharacter& character) {
    return character.CurrentHp() < character.MaxHp();
}

// Matches the beginning of the name, so "Get Up" also accepts "Get Up From Back" and "Knocked"
// either way of lying.
bool Reaches(Arena& arena, const MCharacter& character, std::string_view state, double seconds) {
    return arena.RunUntil([&] { return StateOf(character).starts_with(state); }, seconds);
}

// The volume hangs below the hero. The tests read its colour to tell a hurt (red) from a perfect
// dodge (blue).
const Vignette& VignetteOf(const MCharacter& hero) {
    return *hero.Owner().GetComponentInChildren<PostVolume>()->vignette;
}

TEST(HeroFight, OneClickWalksUpToADistantEnemyAndStrikesOnce) {
    Arena arena;
    // Repeated resets come first, so anything they left registered twice could show as an extra
    // blow below.
    for (int level = 0; level < 4; ++level) {
        arena.Hero().ResetCharacter();
        arena.Hero().ActiveControl(true);
    }
    MCharacter& thug = arena.Dummy("thug", {2, 0, 8});
    const Blows blows(thug, arena.Hero());
    // He is outlined as the target before any click, while his health bar waits for the first
    // harm.
    EXPECT_TRUE(thug.Owner().Require<Outline>().IsEnabled());
    EXPECT_FALSE(thug.Owner().GetComponentInChildren<FloatingBar>()->IsShown());

    arena.Attack();
    ASSERT_TRUE(arena.RunUntil([&] { return IsHurt(thug); }, 2.5));
    EXPECT_TRUE(thug.Owner().GetComponentInChildren<FloatingBar>()->IsShown());
    // Long enough for a second strike to show, if one click were to cause it.
    arena.Run(2);
    EXPECT_EQ(blows.all.size(), 1u);
    EXPECT_EQ(StateOf(arena.Hero()), "Ready");
}

TEST(HeroFight, AComboEndsInAKnockDownAndTheEnemyGetsUp) {
    Arena arena;
    MCharacter& bruiser = arena.Dummy("bruiser", {0, 0, 1.5});
    const Blows blows(bruiser, arena.Hero());
    ASSERT_TRUE(arena.AttackUntil([&] { return StateOf(bruiser) == "Knocked On Back"; }, 3));
    // Either chain will do, but it must be complete and in order: four punches or three kicks,
    // each landing once and the last one flooring him.
    EXPECT_THAT(blows.heroStates, AnyOf(ElementsAre("Jab", "Cross", "Hook", "Uppercut"),
                                        ElementsAre("Front Kick", "Round Kick", "Spin Kick")));

    Tap(arena, "space");  // Spends the last click.
    EXPECT_TRUE(Reaches(arena, bruiser, "Get Up", 3));
    EXPECT_TRUE(Reaches(arena, bruiser, "Ready", 2));
}

TEST(HeroFight, AClickWaitsInGameTimeSoThatSlowMotionDoesNotSpendIt) {
    Arena arena;
    MCharacter& bruiser = arena.Dummy("bruiser", {0, 0, 1.5});
    const Blows blows(bruiser, arena.Hero());
    arena.Attack();
    ASSERT_TRUE(arena.RunUntil([&] { return !blows.all.empty(); }, 2));
    // The game all but stands still, as in the slow motion of a blow, and the next click comes at once.
    Time::SetScale(0.1f);
    // At a scale of 0.1 the 10 s allowed are 1 s of game time. A click that expired in unscaled
    // time would be gone before the first attack makes way for the second.
    arena.Attack();
    EXPECT_TRUE(arena.RunUntil([&] { return blows.all.size() == 2; }, 10));
    Time::SetScale(1);
}

TEST(HeroFight, AChainStaysAtArmsLength) {
    for (const float start : {1.5f, 2.2f, 3.4f}) {
        Arena arena;
        MCharacter& thug = arena.Dummy("thug", {0, 0, start});
        const Blows blows(thug, arena.Hero());
        float nearest = start;
        ASSERT_TRUE(arena.AttackUntil(
            [&] {
                // The condition is polled as the frames run, so it also records the closest
                // approach of the whole chain.
                nearest = std::min(nearest, Distance(PlaceOf(thug), PlaceOf(arena.Hero())));
                return blows.all.size() == 3;
            },
            2.5))
            << start;
        EXPECT_GT(nearest, 0.85) << start;
    }
}

TEST(HeroFight, AResetPutsHimAtEaseAtOnce) {
    Arena arena;
    arena.Attack();
    arena.Run(0.2);
    // Resets him in the middle of an attack, 0.2 s after the click.
    arena.Hero().ResetCharacter();
    arena.Run(0.5);
    EXPECT_EQ(StateOf(arena.Hero()), "Idle");
}

TEST(HeroFight, StrikesAtTheAirNeverBecomeACombo) {
    Arena arena;
    // "Cross" and "Round Kick" are the second moves of the two chains. With nobody to hit, clicks
    // may repeat only the openers, which still carry him forward.
    EXPECT_FALSE(arena.AttackUntil(
        [&] { return StateOf(arena.Hero()) == "Cross" || StateOf(arena.Hero()) == "Round Kick"; }, 4));
    EXPECT_GT(PlaceOf(arena.Hero()).z, 1.5);
}

TEST(HeroFight, AnAttackWithNothingToPlayEndsAtOnce) {
    Arena arena;
    // With both lists empty there is no animation whose end could finish the attack, so the
    // ability must not stay active.
    arena.Hero().MeleeManager()->anim_PunchAttackParams.clear();
    arena.Hero().MeleeManager()->anim_KickAttackParams.clear();
    arena.Attack();
    EXPECT_FALSE(arena.Hero().SkillBasic()->IsActive());
}

TEST(HeroFight, TheSameClicksDealTheSameDamageAtAnyFrameRate) {
    const auto damageAt = [](double fps) {
        Arena arena(fps);
        MCharacter& bruiser = arena.Dummy("bruiser", {0.4, 0, 2.5});
        const Blows blows(bruiser, arena.Hero());
        EXPECT_TRUE(arena.AttackUntil([&] { return StateOf(bruiser) == "Knocked On Back"; }, 3));
        std::vector<float> values;
        values.reserve(blows.all.size());
        for (const MDamage& blow : blows.all) values.push_back(blow.damageValue);
        return values;
    };
    const std::vector<float> slow = damageAt(30);
    EXPECT_EQ(slow.size(), 4u);
    // Compares the number of blows and each exact value, so a blow lost or doubled at one rate
    // fails as well.
    EXPECT_EQ(slow, damageAt(144));
}

TEST(HeroFight, TheGuardBlocksUntilHisStaminaIsGone) {
    Arena arena;
    MCharacter& guard = arena.Enemy("guard", {0, 0, 3});
    const Blows blows(guard, arena.Hero());
    arena.Run(0.5);
    ASSERT_TRUE(arena.AttackUntil([&] { return !blows.all.empty(); }));
    // The first blow is blocked: it arrives, but does not pass, and the guard recoils.
    EXPECT_FALSE(blows.all[0].result_HitPass);
    EXPECT_TRUE(Reaches(arena, guard, "Recoil", 0.2));

    ASSERT_TRUE(arena.AttackUntil([&] { return blows.all.back().result_HitPass; }));
    // The blow that got through costs more stamina to block than the guard has left. back() needs
    // a first blow, which the wait above guarantees.
    EXPECT_FALSE(guard.staminaProperty.CanDecreaseValue(blows.all.back().staminaBlockCost));
}

TEST(HeroFight, DodgesGoWhereTheKeysPoint) {
    const std::tuple<const char*, const char*, Vec3> cases[] = {{"w", "Dodge Forward", Axis::forward},
                                                                {"s", "Dodge Back", -Axis::forward},
                                                                {"a", "Dodge Left", -Axis::right},
                                                                {"d", "Dodge Right", Axis::right}};
    for (const auto& [key, state, direction] : cases) {
        Arena arena;
        Input::Press(key);
        Tap(arena, "1");
        // The key is let go right after the tap, so the dodge must keep the direction it began
        // with.
        Input::Release(key);
        arena.Run(0.2);
        EXPECT_EQ(StateOf(arena.Hero()), state);
        EXPECT_TRUE(arena.Hero().IsEvasion());
        arena.Run(0.6);
        EXPECT_FALSE(arena.Hero().IsEvasion());
        // Measures the way covered along the expected direction, so a dodge that plays the right
        // animation but drifts elsewhere fails.
        EXPECT_GT(Dot(PlaceOf(arena.Hero()), direction), 2.5) << key;
    }
}

TEST(HeroFight, ADodgeGoesByTheSticksDirectionHoweverFarItIsTilted) {
    // Half tilt must choose the same animation as a key, which counts as a full one.
    const std::pair<Vec2, const char*> cases[] = {
        {{0, 0.5f}, "Dodge Forward"}, {{0, -0.5f}, "Dodge Back"}, {{-0.5f, 0}, "Dodge Left"}};
    for (const auto& [stick, state] : cases) {
        Arena arena;
        Input::Set("<Gamepad>/leftStick", stick);
        Tap(arena, "1");
        arena.Run(0.2);
        EXPECT_EQ(StateOf(arena.Hero()), state);
    }
}

TEST(HeroFight, ALateDodgeIsPerfectAndSlowsTimeWhileAnIdleOneIsNot) {
    // True when game time runs at less than half the speed of real time.
    const auto isSlowed = [] { return Time::Delta() < 0.5f * Time::UnscaledDelta(); };
    // At 5 frames a second the dodge begins two frames, 0.4 s, after the mark is seen, when the blow is over.
    for (const double fps : {8, 20, 24, 30, 60, 144}) {
        Arena arena(fps);
        MPlayerController& hero = arena.Hero();
        // Nobody is striking yet, so this dodge must not slow time.
        Tap(arena, "1");
        EXPECT_FALSE(arena.RunUntil(isSlowed, 1));

        MCharacter& thug = arena.Enemy("thug", {0, 0, 5});
        // Waits for a real strike to open its window, instead of setting the mark by hand.
        ASSERT_TRUE(arena.RunUntil([&] { return thug.MeleeManager()->inPerfectDodge; }, 15));
        // Sideways, because a dodge straight at an enemy close by becomes a vault.
        Input::Press("a");
        Tap(arena, "1");
        Input::Release("a");
        EXPECT_TRUE(arena.RunUntil(isSlowed, 0.5)) << fps;
        arena.Run(0.1);
        EXPECT_GT(VignetteOf(hero).intensity, 0);
        EXPECT_GT(VignetteOf(hero).color.b, 0.9);
        // By now time must run normally again, and the blow must have missed him.
        arena.Run(1.2);
        EXPECT_FALSE(isSlowed());
        EXPECT_FALSE(IsHurt(hero));
    }
}

TEST(HeroFight, ADodgeCutsAnAttackShortButNoAttackADodge) {
    Arena arena;
    arena.Attack();
    arena.Run(0.1);
    Tap(arena, "1");
    arena.Run(0.1);
    // Both the click and the web shot come during the dodge, and neither may replace it.
    arena.Attack();
    Tap(arena, "2");
    arena.Run(0.1);
    EXPECT_EQ(StateOf(arena.Hero()), "Dodge Forward");
}

TEST(HeroFight, DodgingAtAnEnemyVaultsHim) {
    Arena arena;
    MCharacter& thug = arena.Dummy("thug", {0, 0, 1.4});
    MDamage unanswered(0);  // It must have no say in how he ducks.
    unanswered.sMAttackData.reactionID = -1;
    thug.OnReceiveDamage(unanswered);
    Tap(arena, "1");
    arena.Run(0.3);
    EXPECT_EQ(StateOf(arena.Hero()), "Vault");
    EXPECT_EQ(StateOf(thug), "Vaulted");
    arena.Run(1.2);
    // He must end up on the far side of the thug, and back on his usual layer.
    EXPECT_GT(PlaceOf(arena.Hero()).z, PlaceOf(thug).z + 0.7);
    EXPECT_EQ(arena.Hero().Owner().GetLayer().Name(), "Character");
}

TEST(HeroFight, WebShotWrapsTheTargetAndThenCoolsDown) {
    Arena arena;
    MCharacter& thug = arena.Dummy("thug", {4, 0, 7});
    const Blows blows(thug, arena.Hero());
    Tap(arena, "2");
    arena.Run(1.2);
    EXPECT_EQ(StateOf(thug), "Webbed");
    EXPECT_TRUE(thug.Owner().Find("Web")->IsActive());
    // One shot deals two blows.
    ASSERT_EQ(blows.all.size(), 2u);
    EXPECT_LT(Distance(blows.all[0].hitPoint, PlaceOf(thug)), 2);

    // Pressed 1.2 s after the first shot, this one is still cooling down and must add no blow. By
    // the third press, 4 s later, the web has worn off and the skill is ready again.
    Tap(arena, "2");
    arena.Run(4);
    EXPECT_EQ(blows.all.size(), 2u);
    EXPECT_FALSE(thug.Owner().Find("Web")->IsActive());
    Tap(arena, "2");
    EXPECT_TRUE(Reaches(arena, thug, "Webbed", 1));
}

TEST(HeroFight, ShockBurstAndRushKnockDownATargetInTheirReach) {
    const std::tuple<const char*, float, bool> cases[] = {{"3", 3, true}, {"3", 6, false}, {"4", 8, true}};
    for (const auto& [key, distance, reaches] : cases) {
        Arena arena;
        // The factors 0.5 and 0.86 make a direction of length about 1, 30 degrees to the right, so
        // he must aim. At distance 3 the bruiser stands at (1.5, 0, 2.58).
        MCharacter& bruiser = arena.Dummy("bruiser", {0.5f * distance, 0, 0.86f * distance});
        const Blows blows(bruiser, arena.Hero());
        Tap(arena, key);
        EXPECT_TRUE(arena.Hero().IsImmortal());
        EXPECT_EQ(Reaches(arena, bruiser, "Knocked", 1.5), reaches) << key << distance;
        arena.Run(1);
        // The flag becomes the expected count: one blow within reach, none beyond it.
        EXPECT_EQ(blows.all.size(), size_t{reaches});
        EXPECT_FALSE(arena.Hero().IsImmortal());
    }
}

TEST(HeroFight, ARushThatBrushesPastItsTargetStrikesOnceAndGoesOn) {
    Arena arena;
    MCharacter& bruiser = arena.Dummy("bruiser", {0, 0, 4});
    // Immunity keeps the bruiser on his feet, so he stays beside the path for the whole rush and
    // could be struck again.
    bruiser.SetIsImmunity(true);
    const Blows blows(bruiser, arena.Hero());
    Tap(arena, "4");
    // Moved 0.7 m aside once the rush has begun, so the hero passes him instead of running into
    // him. Ending beyond z = 5 shows that the blow did not stop him.
    bruiser.ResetPositionAndRotation({0.7f, 0, 4}, noRotation);
    arena.Run(1.5);
    EXPECT_EQ(blows.all.size(), 1u);
    EXPECT_GT(PlaceOf(arena.Hero()).z, 5);
}

TEST(HeroFight, ShockBurstKnocksDownThoseBehindHimToo) {
    Arena arena;
    arena.Dummy("bruiser", {0, 0, 2});
    // The other bruiser in front is nearer, so this one is hit only if the burst reaches all
    // round.
    MCharacter& behind = arena.Dummy("bruiser", {0, 0, -3});
    Tap(arena, "3");
    EXPECT_TRUE(Reaches(arena, behind, "Knocked", 1));
}

TEST(HeroFight, EachEnemyFindsAndHurtsHim) {
    for (const char* kind : {"thug", "bruiser", "guard", "gorvald"}) {
        Arena arena;
        // About 22.6 m away, so the enemy must first find a way to him.
        arena.Enemy(kind, {-16, 0, 16});  // Behind the block.
        ASSERT_TRUE(arena.RunUntil([&] { return IsHurt(arena.Hero()); }, 30)) << kind;
        arena.Run(0.1);
        EXPECT_GT(VignetteOf(arena.Hero()).intensity, 0.2);
        EXPECT_GT(VignetteOf(arena.Hero()).color.r, 0.8);
    }
}

TEST(HeroFight, StandingStillHeDiesAndARevivePutsHimBackInTheFight) {
    Arena arena;
    MPlayerController& hero = arena.Hero();
    for (const float x : {-4, 0, 4}) arena.Enemy("thug", {x, 0, 5});
    ASSERT_TRUE(arena.RunUntil([&] { return hero.IsDead(); }, 120));
    arena.Run(4);
    // None of these keys may bring him out of death.
    for (const char* key : {"f12", "1", "3", "4", "space"}) Tap(arena, key);
    arena.Run(1);
    EXPECT_THAT(StateOf(hero), AnyOf(testing::StartsWith("Die"), testing::StartsWith("Dead")));

    // No key revives: the level asks for it, once an advertisement has been watched.
    Ref<MReviveAbility> revive;
    ASSERT_TRUE(hero.TryGetAbilities(revive));
    revive->SetCustomActive(true);
    EXPECT_TRUE(Reaches(arena, hero, "Revive", 0.2));
    ASSERT_TRUE(arena.RunUntil([&] { return !revive->IsActive(); }, 2));
    EXPECT_FALSE(IsHurt(hero));
    // Beating an enemy after the revive shows that his controls and targeting work again.
    EXPECT_TRUE(arena.AttackUntil([&] { return hero.Target() && hero.Target()->IsDead(); }, 20));
}

TEST(HeroFight, GorvaldRagesWhenBeatenAndChargesFromAfar) {
    Arena arena;
    MPlayerController& hero = arena.Hero();
    MCharacter& gorvald = arena.Dummy("gorvald", {0, 0, 2});
    ASSERT_TRUE(arena.AttackUntil([&] { return StateOf(gorvald) == "Rage"; }, 20));
    // The rage may not come before he has lost at least 70 hit points.
    EXPECT_GE(gorvald.MaxHp() - gorvald.CurrentHp(), 70);
    EXPECT_LT(Distance(PlaceOf(gorvald), Vec3(0, 0, 2)), 2) << "he stands his ground";
    EXPECT_TRUE(gorvald.IsImmortal());
    // The rage itself floors the hero, who is standing close after his combo.
    EXPECT_TRUE(Reaches(arena, hero, "Knocked", 0.3));
    arena.Run(3);
    EXPECT_FALSE(gorvald.IsImmortal());

    // Without his fists, only the charge can floor the hero.
    gorvald.ActiveControl(true);
    gorvald.Owner().GetComponentInChildren<MSkillBasicAbility>()->SetEnabled(false);
    ASSERT_TRUE(Reaches(arena, gorvald, "Charge Start", 30));
    EXPECT_TRUE(Reaches(arena, gorvald, "Charge Stop", 3));
    // The charge must have floored the hero by the time it stops, within 0.1 s.
    EXPECT_TRUE(Reaches(arena, hero, "Knocked", 0.1));
    // The immortality of the charge must end with it.
    EXPECT_TRUE(arena.RunUntil([&] { return !gorvald.IsImmortal(); }, 2));
}

}  // namespace
}  // namespace MCharacterController
