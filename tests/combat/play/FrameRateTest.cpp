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

}  // namespace
}  // namespace MCharacterController
