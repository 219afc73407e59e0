/*
 * Drives the hero with simulated keys and mouse movement and checks how he runs, jumps, turns and
 * gives up control, and where the camera goes. A test builds its own arena, feeds input, lets
 * simulated time run, and then reads his speed, place, state or yaw. A pressed key stays down
 * until it is released, so the order of presses, taps and runs is part of what is tested. Speeds,
 * angles and distances are compared with tolerances, since they depend on the frame rate and on
 * smoothing.
 */
#include "Arena.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Cursor.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "support/TestInput.h"

namespace MCharacterController {
namespace {

float Speed(const MCharacter& character) {
    return Length(character.Motor().Velocity());
}

// Gives the yaw as a signed turn away from zero, so that a heading just left of forward reads as a
// small negative angle and not as nearly 360, which would defeat the comparisons with 0.
float YawOf(const SceneObject& object) {
    return DeltaAngle(0, object.EulerAngles().y);
}

SceneObject& View() {
    return Camera::Main()->Owner();
}

// Spreads the movement evenly over the frames, so the total is the same at any frame rate: 600
// pixels in 0.5 s are 15 frames of 40 at 30 fps, and 72 frames of about 8.3 at 144 fps. The time
// must cover at least one frame, or nothing is moved. The extra half second lets the view settle
// before it is measured.
void Sweep(Arena& arena, Vec2 pixels, double seconds) {
    const int frames = int(seconds * arena.framesPerSecond);
    for (int i = 0; i < frames; ++i) {
        Input::Set("<Mouse>/delta", pixels / float(frames));
        arena.Frames();
    }
    arena.Run(0.5);
}

TEST(HeroMovement, RunsSprintsAndStopsPromptly) {
    Arena arena;
    MPlayerController& hero = arena.Hero();
    Input::Press("w");
    arena.Run(0.25);
    EXPECT_GT(Speed(hero), 3);
    arena.Run(0.5);
    EXPECT_NEAR(Speed(hero), 4.8, 0.3);

    Input::Press("leftShift");
    arena.Run(0.6);
    EXPECT_NEAR(Speed(hero), 7.5, 0.3);
    Input::Release("leftShift");
    arena.Run(0.6);
    EXPECT_NEAR(Speed(hero), 4.8, 0.3);

    Input::Release("w");
    const Vec3 released = PlaceOf(hero);
    arena.Run(1);
    // He must come to a full stop, not merely slow down, and within 0.6 of where the key was let
    // go. The check on x shows that he ran straight ahead.
    EXPECT_EQ(Speed(hero), 0);
    EXPECT_LT(Distance(PlaceOf(hero), released), 0.6);
    EXPECT_NEAR(PlaceOf(hero).x, 0, 0.05);
}

TEST(HeroMovement, JumpsAndLandsButNotTwice) {
    Arena arena;
    MPlayerController& hero = arena.Hero();
    Tap(arena, "space");
    float top = 0;
    // The second tap has to come while he is in the air, so the test waits until he is falling.
    ASSERT_TRUE(arena.RunUntil([&] { return StateOf(hero) == "Fall"; }, 1));
    Tap(arena, "space");
    // The comma expression records the greatest height at every poll and then tests the state. A
    // second jump that took effect would lift the top beyond 1.5 or put off the landing past the
    // time limit.
    ASSERT_TRUE(arena.RunUntil([&] { return top = std::max(top, PlaceOf(hero).y), StateOf(hero) == "Land"; }, 1));
    EXPECT_NEAR(top, 1.3, 0.2);
    arena.Run(0.6);
    EXPECT_EQ(StateOf(hero), "Ready");
    EXPECT_NEAR(PlaceOf(hero).y, 0, 0.03);
}

TEST(HeroMovement, EveryLeapAtALedgeEndsOnHisFeet) {
    Arena arena;
    MPlayerController& hero = arena.Hero();
    int landedOnTop = 0;
    // Fourteen starts, from z = 8.5 back to z = 5.25, shift the point of the leap relative to the
    // ledge. Wherever it falls, he must end up in "Ready"; at least six of the leaps must leave
    // him higher than 0.8.
    for (float gap = 1.5f; gap < 5; gap += 0.25f) {
        hero.ResetPositionAndRotation({-12, 0, 10 - gap}, noRotation);
        Input::Press("w");
        arena.Run(0.3);
        Tap(arena, "space");
        arena.Run(0.7);
        Input::Release("w");
        arena.Run(1.2);
        EXPECT_EQ(StateOf(hero), "Ready") << gap;
        landedOnTop += PlaceOf(hero).y > 0.8f;
    }
    EXPECT_GT(landedOnTop, 5);
}

TEST(HeroMovement, TheMouseTurnsTheViewAsFarAtAnyFrameRateAndHeRunsThatWay) {
    for (const double fps : {30, 144}) {
        Arena arena(fps);
        Sweep(arena, {600, 0}, 0.5);
        // 600 pixels make a quarter turn, 0.15 degrees a pixel, at both frame rates. His body
        // stays as it was until he runs, and then turns to where the view points.
        EXPECT_NEAR(YawOf(View()), 90, 1) << fps;
        EXPECT_NEAR(YawOf(arena.Hero().Owner()), 0, 0.1);
        Input::Press("w");
        arena.Run(0.3);
        EXPECT_NEAR(YawOf(arena.Hero().Owner()), 90, 3) << fps;
    }
}

TEST(HeroMovement, TheViewKeepsWithinItsPitchAndOutOfWallsAndFloor) {
    Arena arena;
    // Far more movement than the pitch range holds, packed into a very short time, so the limit
    // must hold even against huge steps. A negative y looks down, which is a positive pitch.
    Sweep(arena, {0, -3000}, 2 / 60.0);
    EXPECT_NEAR(DeltaAngle(0, View().EulerAngles().x), 59, 1);
    Sweep(arena, {0, 3000}, 0.2);
    EXPECT_NEAR(DeltaAngle(0, View().EulerAngles().x), -21, 1);
    EXPECT_GT(View().Position().y, 0.2);

    // Backed up to the arena's wall, it keeps out of it and in sight of him, if need be from over its top.
    arena.Hero().ResetPositionAndRotation({0, 0, -19}, noRotation);
    arena.Run(0.5);
    // Room for one collider is enough, because a single hit already makes the count differ from 0.
    // The character layer is left out here and in the ray below, or his own body could count as an
    // obstacle.
    std::array<Ref<Collider>, 1> touched;
    const LayerMask walls = LayerMask::Everything().Without(Layer::Named("Character"));
    EXPECT_EQ(Physics::OverlapSphere(View().Position(), 0.2f, touched, walls), 0);
    const Vec3 head(0, 1.45f, -19);
    EXPECT_FALSE(
        Physics::Raycast(View().Position(), head - View().Position(), Distance(head, View().Position()), walls));
}

// With his back flat against a wall, or in a corner with a wall at his shoulder too, and looking out: the camera stays
// out of the walls; his head and both shoulders are in the picture however far he looks up or down; and the mouse still
// turns the view down. A slow device and a fast screen show the same.
TEST(HeroMovement, WithHisBackToAWallOrInACornerHisHeadAndShouldersStayInView) {
    for (const bool isCorner : {false, true}) {
        for (const double fps : {20, 144}) {
            Arena arena(fps);
            MPlayerController& hero = arena.Hero();
            // The box is 1 deep and centred at z = -0.84, so its face stands at -0.34, just behind
            // him. The side wall's face is likewise at x = 0.84 - 0.5 = 0.34. The camera must keep
            // 0.2 away from both.
            arena.Spawn(R"({"position": [0, 2, -0.84], "BoxCollider": {"size": [12, 4, 1]}})");
            if (isCorner) arena.Spawn(R"({"position": [0.84, 2, 0], "BoxCollider": {"size": [1, 4, 12]}})");
            const SceneObject& look = *hero.Owner().Find("Cameras/Adventure Pivot");
            const auto pitchOf = [](const SceneObject& object) { return DeltaAngle(0, object.EulerAngles().x); };
            const auto inView = [](Vec3 point) {
                const Camera& camera = *Camera::Main();
                // In clip space w is the depth in front of the camera, so a point is in the
                // picture when it lies beyond the near plane and both x and y are within w of the
                // centre.
                const Vec4 clip = camera.Projection(16.0f / 9) * camera.CurrentView().ViewMatrix() * Vec4(point, 1);
                return clip.w > camera.nearPlane && std::abs(clip.x) < clip.w && std::abs(clip.y) < clip.w;
            };
            std::array<Ref<Collider>, 1> touched;
            const LayerMask walls = LayerMask::Everything().Without(Layer::Named("Character"));
            // Left alone, his look settles a little below level; then the mouse raises it to level, lowers it, and
            // raises it well above level and as far as it goes.
            arena.Run(8);
            // The sweeps add up, as each starts from the pitch the one before it left. The first
            // moves nothing and so checks the settled look.
            for (const float pixels : {0.0f, 45.0f, -140.0f, 350.0f, 600.0f}) {
                const float viewed = pitchOf(View());
                Sweep(arena, {0, pixels}, 0.2);
                const std::string at =
                    fmt::format("looking {:.1f} down at {} fps, corner {}", pitchOf(look), fps, isCorner);
                // Lowered, the view looks at least as far down as he does, past the camera's own tilt.
                if (pixels < 0) EXPECT_GT(pitchOf(View()), std::max(viewed, pitchOf(look) + 9 - 0.5f)) << at;
                EXPECT_GT(View().Position().z, -0.34f + 0.2f) << at;
                if (isCorner) EXPECT_LT(View().Position().x, 0.34f - 0.2f) << at;
                EXPECT_EQ(Physics::OverlapSphere(View().Position(), 0.2f, touched, walls), 0) << at;
                EXPECT_TRUE(inView({0, 1.62f, 0})) << at;
                EXPECT_TRUE(inView({0.22f, 1.48f, 0})) << at;
                EXPECT_TRUE(inView({-0.22f, 1.48f, 0})) << at;
            }
        }
    }
}

TEST(HeroMovement, CombatMovementStrafesAndFacesTheView) {
    Arena arena;
    Tap(arena, "y");
    Sweep(arena, {600, 0}, 0.5);
    EXPECT_NEAR(YawOf(arena.Hero().Owner()), 90, 1);
    // Facing a yaw of 90 he looks along +x, so his left is +z: he must travel that way without
    // turning.
    Input::Press("a");
    arena.Run(1);
    EXPECT_NEAR(YawOf(arena.Hero().Owner()), 90, 1);
    EXPECT_GT(PlaceOf(arena.Hero()).z, 2.5);

    Input::Release("a");
    Tap(arena, "y");
    arena.Run(1);
    // Leaving combat movement must not swing the view back.
    EXPECT_NEAR(YawOf(View()), 90, 1);
}

TEST(HeroMovement, AFreeCursorOrLostControlMutesHisActions) {
    Arena arena;
    MPlayerController& hero = arena.Hero();
    Tap(arena, "v");
    EXPECT_FALSE(Cursor::IsLocked());
    arena.Attack();
    Sweep(arena, {600, 0}, 0.1);
    EXPECT_FALSE(hero.SkillBasic()->IsActive());
    EXPECT_NEAR(YawOf(View()), 0, 0.1);

    hero.ActiveControl(false);
    Input::Press("w");
    Tap(arena, "space");
    arena.Run(0.3);
    EXPECT_LT(Length(PlaceOf(hero)), 0.05);

    // Getting control back locks the cursor again, although "v" had freed it, and the "w" held
    // since before moves him without a new press.
    hero.ActiveControl(true);
    arena.Run(0.3);
    EXPECT_TRUE(Cursor::IsLocked());
    EXPECT_TRUE(hero.IsMoving());
}

TEST(HeroMovement, ControlThatIsGivenBeforeHisFirstFrameLasts) {
    Arena arena;
    arena.Hero().Owner().Destroy();
    arena.Frames();
    auto& hero = Instantiate("characters/hero").Require<MPlayerController>();
    // Control is given before any frame has run for the new hero, so whatever his first frame sets
    // up must not take it away again.
    hero.Initialized();
    hero.ActiveControl(true);
    Input::Press("w");
    arena.Run(0.3);
    EXPECT_TRUE(hero.IsMoving() && Cursor::IsLocked());
}

}  // namespace
}  // namespace MCharacterController
