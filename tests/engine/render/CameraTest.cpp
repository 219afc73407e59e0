#include "engine/render/Camera.h"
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

TEST_F(Cameras, KeepTheirTargetInThePictureBesideAWallAndAgainstIt) {
    SceneObject& target =
        app.Spawn(R"({"VirtualCamera": {"follow": ".", "shoulder": [1, 0, 0], "distance": 4, "crampedDistance": 3}})");
    app.Spawn(R"({"position": [0.85, 0, 0], "BoxCollider": {"size": [1, 20, 20]}})");
    EXPECT_LT(Distance(PositionAfter(1), {0.1f, 0, -4}), 0.1) << "only the shoulder gives way";

    target.SetRotation(AngleAxis(-90, Axis::up));
    const Vec3 position = PositionAfter(2);
    EXPECT_LT(position.x, 0.11);
    EXPECT_GT(Length(position), 2);
    EXPECT_GT(Dot(camera.Owner().Forward(), Normalized(-position)), std::cos(Radians(camera.fieldOfView / 2)));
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
