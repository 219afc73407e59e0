#include <cmath>

#include "Arena.h"
#include "combat/abilities/MSkillEvasionAbility.h"
#include "combat/melee/MMeleeManager.h"
#include "engine/input/Input.h"
#include "support/TestInput.h"

namespace MCharacterController {
namespace {

/// What the player can do must not depend on how fast the device draws, from a hot phone to a fast screen.
class FrameRate : public testing::TestWithParam<double> {};

INSTANTIATE_TEST_SUITE_P(FramesASecond, FrameRate, testing::Values(5, 8, 20, 24, 30, 60, 144),
                         [](const auto& info) { return std::to_string(int(info.param)); });

float YawOf(const MCharacter& character) {
    return DeltaAngle(0, character.Owner().EulerAngles().y);
}

/// The hero's dodges, as his dodge ability tells of them.
struct Dodges {
    explicit Dodges(MCharacter& hero) {
        Ref<MSkillEvasionAbility> evasion;
        EXPECT_TRUE(hero.TryGetAbilities(evasion));
        evasion->OnEvasionEvent.Add([this] { ++all; });
        evasion->OnPerfectDodgeEvent.Add([this] { ++perfect; });
    }
    int all = 0, perfect = 0;
};

TEST_P(FrameRate, TheHeroTurnsAsFastInEachStepAndHoldsHisHeading) {
    Arena arena(GetParam());
    MPlayerController& hero = arena.Hero();
    // The view turns a quarter to the right, and he runs that way.
    Input::Set("<Mouse>/delta", {600, 0});
    arena.Frames();
    Input::Set("<Mouse>/delta", {0, 0});
    arena.Run(0.5);
    ASSERT_NEAR(YawOf(hero), 0, 0.1);
    Input::Press("w");

    // Each physics step takes the same share of what is left of the turn, however many steps a frame holds.
    const float keptEachStep = 1 - hero.cal_RotationSpeed * Time::Step();
    const float atFirst = 90 - YawOf(hero);
    float left = atFirst;
    bool hasTurned = false;
    for (int64_t steps = Time::StepCount(); std::abs(left) > 0.5f; steps = Time::StepCount()) {
        ASSERT_LT(Time::Unscaled(), 20) << "no longer turning, " << left << " degrees short";
        arena.Frames();
        const float wasLeft = std::exchange(left, 90 - YawOf(hero));
        // Not all steps of the frame in which he starts have been asked to turn.
        if (!std::exchange(hasTurned, hasTurned || left != atFirst)) continue;
        EXPECT_NEAR(left, wasLeft * std::pow(keptEachStep, float(Time::StepCount() - steps)), 0.02f * wasLeft + 0.05f);
    }
    for (const double end = Time::Unscaled() + 1; Time::Unscaled() < end; arena.Frames()) {
        ASSERT_NEAR(YawOf(hero), 90, 0.5);
    }
    Input::Release("w");
}

TEST_P(FrameRate, ADodgeBesideAStrikingEnemyIsPerfectOnlyWithinItsWindow) {
    Arena arena(GetParam());
    MPlayerController& hero = arena.Hero();
    MCharacter& thug = arena.Dummy("thug", {1.5, 0, 0});
    const Dodges dodges(hero);

    // Striking when the dodge begins: perfect.
    thug.MeleeManager()->inPerfectDodge = true;
    Tap(arena, "1");
    arena.Run(1.5);
    EXPECT_EQ(dodges.all, 1);
    EXPECT_EQ(dodges.perfect, 1);

    // Striking only once the window has closed: not.
    hero.ResetPositionAndRotation({0, 0, 0}, noRotation);
    thug.MeleeManager()->inPerfectDodge = false;
    arena.Run(1);
    Tap(arena, "1");
    ASSERT_TRUE(arena.RunUntil([&] { return hero.IsEvasion(); }, 1));
    const double evading = Time::Now();
    ASSERT_TRUE(arena.RunUntil([&] { return Time::Now() - evading >= 0.4; }, 1));
    thug.MeleeManager()->inPerfectDodge = true;
    arena.Run(1.5);
    EXPECT_EQ(dodges.all, 2);
    EXPECT_EQ(dodges.perfect, 1);
}

TEST_P(FrameRate, TheTargetFollowsWhereHeIsSteeredWithinAFewFrames) {
    Arena arena(GetParam());
    const MCharacter& left = arena.Dummy("thug", {-4, 0, 0});
    const MCharacter& right = arena.Dummy("thug", {4, 0, 0});
    for (const auto& [key, wanted] : {std::pair{"d", &right}, std::pair{"a", &left}}) {
        Input::Press(key);
        const double pressed = Time::Now();
        EXPECT_TRUE(arena.RunUntil([&] { return arena.Hero().Target().Get() == wanted; }, 1)) << key;
        EXPECT_LT(Time::Now() - pressed, 2 / GetParam() + 0.1) << key;
        Input::Release(key);
    }
}

}  // namespace
}  // namespace MCharacterController
