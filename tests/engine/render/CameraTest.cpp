#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

struct Cameras : testing::Test {
    Vec3 PositionAfter(double seconds) {
        app.Run(seconds);
        return camera.Owner().Position();
    }

    TestApp app;
    Camera& camera = app.Spawn(R"({"Camera": {}})").Require<Camera>();
};

TEST_F(Cameras, BlendToTheLiveOneAndCutFromOneThatIsGone) {
    SceneObject& high = app.Spawn(R"({"position": [10, 0, 0], "VirtualCamera": {"priority": 20}})");
    app.Spawn(R"({"VirtualCamera": {"blendSeconds": 1, "fieldOfView": 40}})");
    EXPECT_EQ(PositionAfter(0.1).x, 10);

    high.SetActive(false);
    EXPECT_NEAR(PositionAfter(0.5).x, 5, 0.3);
    EXPECT_EQ(PositionAfter(0.6).x, 0);
    EXPECT_EQ(camera.fieldOfView, 40);

    high.SetActive(true);
    app.Run(1);
    high.Destroy();
    EXPECT_EQ(PositionAfter(0.05).x, 0);
}

TEST_F(Cameras, TrailTheirTargetButNotThroughATeleport) {
    SceneObject& target = app.Spawn(R"({"rotation": 90,
        "VirtualCamera": {"follow": ".", "lookAt": ".", "shoulder": [1, 0, 0], "distance": 4, "damping": 0.5}})");
    EXPECT_LT(Distance(PositionAfter(0.1), {-4, 0, -1}), 1e-4);
    EXPECT_LT(Distance(camera.Owner().Forward(), Axis::right), 1e-4);

    target.SetPosition({1, 0, 0});
    EXPECT_NEAR(PositionAfter(0.5).x, -3 - std::exp(-1), 0.02);
    target.SetPosition({50, 0, 0});
    EXPECT_NEAR(PositionAfter(0.02).x, 46, 1e-3);
}

TEST_F(Cameras, StayOutOfWallsAtOnceAndBackOutGently) {
    SceneObject& target = app.Spawn(R"({"VirtualCamera": {"follow": ".", "distance": 4, "collisionRadius": 0.25}})");
    app.Spawn(R"({"position": [0, 0, 2.5], "BoxCollider": {"size": [20, 4, 1]}})");
    app.Spawn(R"({"position": [0, 0, -2], "layer": "Character", "CapsuleCollider": {}})");
    EXPECT_NEAR(PositionAfter(0.1).z, -4, 1e-3);

    for (int yaw = 0; yaw <= 180; yaw += 20) {
        target.SetRotation(AngleAxis(float(yaw), Axis::up));
        app.Frames();
        EXPECT_LT(camera.Owner().Position().z, 1.76) << yaw;
    }
    target.SetRotation(noRotation);
    EXPECT_GT(PositionAfter(0.05).z, -2.5);
    EXPECT_NEAR(PositionAfter(3).z, -4, 0.01);
}

TEST_F(Cameras, GiveWayWithTheShoulderBesideAWall) {
    app.Spawn(R"({"VirtualCamera": {"follow": ".", "shoulder": [1, 0, 0], "distance": 4}})");
    app.Spawn(R"({"position": [0.85, 0, 0], "BoxCollider": {"size": [1, 20, 20]}})");
    EXPECT_LT(Distance(PositionAfter(1), {0.1f, 0, -4}), 0.1);
}

// In a corner, turned every way and looking up and down: the camera stays on the line from its target to where it
// would be, outside the walls, and looks where its target looks, so that turning it is always turning the view. With
// that line ending over the target's head, it still stays outside them and looks that way.
TEST_F(Cameras, PullInAlongTheirLineInACornerAndLookWhereTheyAreTurned) {
    SceneObject& target = app.Spawn(R"({"VirtualCamera": {"follow": ".", "shoulder": [0.8, 0.2, 0], "distance": 4,
                                        "tilt": 10, "collisionRadius": 0.25, "damping": 0}})");
    VirtualCamera& virtualCamera = target.Require<VirtualCamera>();
    app.Spawn(R"({"position": [0, 0, -1.5], "BoxCollider": {"size": [20, 4, 1]}})");
    app.Spawn(R"({"position": [-1.5, 0, 0], "BoxCollider": {"size": [1, 4, 20]}})");
    std::array<Ref<Collider>, 1> touched;
    for (const Vec3 innermost : {Vec3(0), Vec3(0, 0.5f, -0.4f)}) {
        virtualCamera.innermost = innermost;
        for (const float pitch : {-40.0f, 0.0f, 30.0f}) {
            for (int yaw = 0; yaw < 360; yaw += 15) {
                const Quat rotation = AngleAxis(float(yaw), Axis::up) * AngleAxis(pitch, Axis::right);
                target.SetRotation(rotation);
                app.Frames(3);
                const Vec3 position = camera.Owner().Position();
                const Quat turned = rotation * AngleAxis(virtualCamera.tilt, Axis::right);
                // Between straight behind and behind the shoulder, which may have given way first.
                const Vec3 behind = turned * -Axis::forward * virtualCamera.distance;
                const Vec3 aside = turned * virtualCamera.shoulder;
                const std::string at = fmt::format("yaw {} pitch {} innermost {}", yaw, pitch, innermost.y);
                if (innermost == Vec3(0))
                    EXPECT_LT(std::abs(Dot(Normalized(Cross(behind, aside)), position)), 0.01f) << at;
                EXPECT_FALSE(Physics::Raycast(Vec3(0), position, Length(position), LayerMask::Everything())) << at;
                EXPECT_LE(Length(position), Length(behind + aside) + 1e-3f) << at;
                EXPECT_EQ(Physics::OverlapSphere(position, 0.24f, touched, LayerMask::Everything()), 0) << at;
                EXPECT_LT(Angle(camera.Owner().Rotation(), turned), 0.01f) << at;
            }
        }
    }
}

// A prop keeps the camera out as a wall does, but not nearer than `nearestYield`; a wall keeps it out however near.
// With `innermost` over the head, a wall right behind leaves the camera over the head rather than inside the figure.
TEST_F(Cameras, PullInOverTheHeadAndYieldToPropsOnlySoFar) {
    VirtualCamera& virtualCamera =
        app.Spawn(R"({"VirtualCamera": {"follow": ".", "distance": 4, "damping": 0, "collisionRadius": 0.25,
                      "yieldTo": ["Barrier"], "nearestYield": 1.5}})")
            .Require<VirtualCamera>();
    SceneObject& block = app.Spawn(R"({"BoxCollider": {"size": [20, 4, 1]}})");
    const Vec3 overTheHead(0, 0.5f, -0.4f);
    for (const auto& [layer, face, innermost, expected] : {std::tuple{"Barrier", -3.0f, Vec3(0), Vec3(0, 0, -2.75f)},
                                                           {"Barrier", -0.5f, Vec3(0), Vec3(0, 0, -1.5f)},
                                                           {"Default", -0.5f, Vec3(0), Vec3(0, 0, -0.25f)},
                                                           {"Character", -0.5f, Vec3(0), Vec3(0, 0, -4)},
                                                           {"Default", -0.5f, overTheHead, Vec3(0, 0.5f, -0.25f)},
                                                           {"Default", -1.5f, overTheHead, Vec3(0, 0.382f, -1.25f)}}) {
        block.SetLayer(Layer::Named(layer));
        block.SetPosition({0, 0, face - 0.5f});
        virtualCamera.innermost = innermost;
        app.Run(3);
        EXPECT_LT(Distance(camera.Owner().Position(), expected), 0.01) << layer << " at " << face;
    }
}

// A wall right behind leaves the camera where the line's inner end is, over and beside the head and out of the wall;
// the view then tips down by `closeTilt` more than the pitch it follows, short of straight down, and widens by
// `closeWiden`, so that turning the target up or down turns the view just as far. Away from the wall both ease off.
TEST_F(Cameras, TipAndWidenTheViewOverTheHeadAndStillTurnWithTheirTarget) {
    SceneObject& target = app.Spawn(R"({"VirtualCamera": {"follow": ".", "distance": 4, "innermost": [0.2, 0.6, -0.4],
        "tilt": 10, "closeTilt": 30, "closeWiden": 20, "collisionRadius": 0.25, "damping": 0}})");
    SceneObject& wall = app.Spawn(R"({"position": [0, 0, -0.85], "BoxCollider": {"size": [20, 6, 1]}})");
    std::array<Ref<Collider>, 1> touched;
    for (const auto& [pitch, tip] : {std::pair{-30.0f, 30.0f}, {0.0f, 30.0f}, {20.0f, 30.0f}, {55.0f, 15.0f}}) {
        target.SetRotation(AngleAxis(pitch, Axis::right));
        app.Run(1);
        EXPECT_LT(Distance(camera.Owner().Position(), {0.2f, 0.6f, -0.1f}), 0.01) << pitch;
        EXPECT_EQ(Physics::OverlapSphere(camera.Owner().Position(), 0.24f, touched, LayerMask::Everything()), 0);
        EXPECT_LT(Angle(camera.Owner().Rotation(), AngleAxis(pitch + 10 + tip, Axis::right)), 0.05) << pitch;
        EXPECT_NEAR(camera.fieldOfView, 75, 0.01) << pitch;
    }

    wall.SetPosition({0, 0, -10});
    target.SetRotation(noRotation);
    app.Run(0.1);
    EXPECT_GT(Angle(camera.Owner().Rotation(), AngleAxis(10, Axis::right)), 5);
    EXPECT_GT(camera.fieldOfView, 60);
    app.Run(3);
    EXPECT_LT(Angle(camera.Owner().Rotation(), AngleAxis(10, Axis::right)), 0.01);
    EXPECT_NEAR(camera.fieldOfView, 55, 0.01);
}

// Against a wall and in a corner, turned every way and looking up, level and down: the camera stays out of the walls
// and in sight of its target, whose head, shoulders and waist stay in the picture, its middle `keepInView` inside the
// bottom edge; where a wall blocks the shoulder's side, the camera has gone over to the other shoulder. Against the
// flat wall it has slid along it and turned towards its target, and turning the target turns the view as far.
TEST_F(Cameras, KeepTheirTargetInViewOverTheShoulderThatHasRoom) {
    SceneObject& target = app.Spawn(R"({"VirtualCamera": {"follow": ".", "shoulder": [1, 0.1, 0], "distance": 4,
        "innermost": [0.6, 0.9, -0.4], "tilt": 10, "closeTilt": 30, "closeWiden": 20, "keepInView": 15,
        "slide": 1.2, "holdAside": 35, "switchSeconds": 0.3, "collisionRadius": 0.25, "damping": 0}})");
    app.Spawn(R"({"position": [0, 0, -1], "BoxCollider": {"size": [20, 6, 1]}})");
    SceneObject& side = app.Spawn(R"({"position": [1, 0, 0], "BoxCollider": {"size": [1, 6, 20]}})");
    const auto isInView = [&](Vec3 point) {
        const Vec4 clip = camera.Projection(16.0f / 9) * camera.CurrentView().ViewMatrix() * Vec4(point, 1);
        return clip.w > camera.nearPlane && std::abs(clip.x) < clip.w && std::abs(clip.y) < clip.w;
    };
    const auto yawOf = [](Quat rotation) {
        const Vec3 ahead = rotation * Axis::forward;
        return Degrees(std::atan2(ahead.x, ahead.z));
    };
    std::array<Ref<Collider>, 1> touched;
    for (const bool isCorner : {false, true}) {
        side.SetActive(isCorner);
        for (const float pitch : {-30.0f, 0.0f, 30.0f}) {
            float facingOut = 0;
            for (int yaw = 0; yaw < 360; yaw += 30) {
                const Quat rotation = AngleAxis(float(yaw), Axis::up) * AngleAxis(pitch, Axis::right);
                target.SetRotation(rotation);
                app.Run(2.5);
                const Vec3 position = camera.Owner().Position();
                const std::string at = fmt::format("yaw {} pitch {} corner {}", yaw, pitch, isCorner);
                EXPECT_EQ(Physics::OverlapSphere(position, 0.24f, touched, LayerMask::Everything()), 0) << at;
                EXPECT_FALSE(Physics::Raycast(Vec3(0), position, Length(position), LayerMask::Everything())) << at;
                const Vec3 seen = Inverse(camera.CurrentView().rotation) * -position;
                EXPECT_LT(Degrees(std::atan2(-seen.y, seen.z)), camera.fieldOfView / 2 - 15 + 0.5f) << at;
                for (const Vec3 part : {Vec3(0, 0.2f, 0), Vec3(0.22f, 0, 0), Vec3(-0.22f, 0, 0), Vec3(0, 0, 0.22f),
                                        Vec3(0, 0, -0.22f), Vec3(0, -0.45f, 0)})
                    EXPECT_TRUE(isInView(part)) << at << ", part at " << part.x << " " << part.y << " " << part.z;
                // Turned so that the side wall, or in a flat wall's case the wall behind, is at his right.
                if (yaw == (isCorner ? 0 : 90)) EXPECT_LT(Dot(position, rotation * Axis::right), 0) << at;
                if (isCorner) continue;
                // Facing straight out it has slid and turned towards him; turned 30 degrees away from where it is, it
                // turns as much more, give or take what the slide changes, and not in place of his turn.
                const float turned = DeltaAngle(float(yaw), yawOf(camera.CurrentView().rotation));
                if (yaw == 0) {
                    facingOut = turned;
                    EXPECT_GT(std::abs(position.x), 1.5f) << at;
                    EXPECT_GT(std::abs(turned), 20) << at;
                }
                if (yaw == 330) EXPECT_NEAR(turned, facingOut, 5) << at;
            }
        }
    }
}

TEST_F(Cameras, ShakeTheViewAloneAndOnlyForAWhile) {
    camera.Shake(2, 0.3f, 10);
    camera.Shake(0.1f, 5, 10);
    app.Run(0.1);
    EXPECT_GT(Angle(camera.CurrentView().rotation, noRotation), 0.5);
    EXPECT_EQ(camera.Owner().Rotation(), noRotation);
    app.Run(0.25);
    EXPECT_EQ(camera.CurrentView().rotation, noRotation);
}

}  // namespace
}  // namespace Engine
