#include <functional>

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

// In a corner, turned every way and looking up and down: without a shortest boom, the camera stays on the line from
// its target to where it would be, outside the walls, and looks where its target looks, so that turning it is always
// turning the view.
TEST_F(Cameras, PullInAlongTheirLineInACornerAndLookWhereTheyAreTurned) {
    SceneObject& target = app.Spawn(R"({"VirtualCamera": {"follow": ".", "shoulder": [0.8, 0.2, 0], "distance": 4,
                                        "tilt": 10, "collisionRadius": 0.25, "damping": 0}})");
    const VirtualCamera& virtualCamera = target.Require<VirtualCamera>();
    app.Spawn(R"({"position": [0, 0, -1.5], "BoxCollider": {"size": [20, 4, 1]}})");
    app.Spawn(R"({"position": [-1.5, 0, 0], "layer": "Barrier", "BoxCollider": {"size": [1, 4, 20]}})");
    target.Require<VirtualCamera>().collideWith = LayerMask::Of({"Default", "Barrier"});
    std::array<Ref<Collider>, 1> touched;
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
            const std::string at = fmt::format("yaw {} pitch {}", yaw, pitch);
            EXPECT_LT(std::abs(Dot(Normalized(Cross(behind, aside)), position)), 0.01f) << at;
            EXPECT_FALSE(Physics::Raycast(Vec3(0), position, Length(position), LayerMask::Everything())) << at;
            EXPECT_LE(Length(position), Length(behind + aside) + 1e-3f) << at;
            EXPECT_EQ(Physics::OverlapSphere(position, 0.24f, touched, LayerMask::Everything()), 0) << at;
            EXPECT_LT(Angle(camera.Owner().Rotation(), turned), 0.01f) << at;
        }
    }
}

struct Swinging : Cameras {
    bool IsInView(Vec3 point) const {
        const Vec4 clip = camera.Projection(16.0f / 9) * camera.CurrentView().ViewMatrix() * Vec4(point, 1);
        return clip.w > camera.nearPlane && std::abs(clip.x) < clip.w && std::abs(clip.y) < clip.w;
    }

    /// Of a steady turn.
    struct Turn {
        int unseen = 0, inside = 0;
        float nearest = 100;
    };
    /// Turned steadily from `yaw` by `degrees` a frame for `frames` frames at 60 a second, and put at `at(frame)`: the
    /// frames that leave the target's head or chest out of the picture, the frames with the camera inside something,
    /// and how near the camera came.
    Turn TurnSteadily(float yaw, float degrees, int frames, const std::function<Vec3(int)>& at = {}) {
        VirtualCamera& virtualCamera = target.Require<VirtualCamera>();
        if (at) target.SetPosition(at(0));
        target.SetRotation(AngleAxis(yaw, Axis::up));
        virtualCamera.Snap();
        app.Run(1);
        Turn turn;
        std::array<Ref<Collider>, 1> touched;
        for (int frame = 0; frame < frames; ++frame) {
            if (at) target.SetPosition(at(frame));
            target.SetRotation(AngleAxis(yaw + degrees * float(frame), Axis::up));
            app.Frames();
            const Vec3 position = camera.Owner().Position(), middle = target.Position();
            turn.inside += Physics::OverlapSphere(position, 0.24f, touched, LayerMask::Everything()) > 0;
            turn.nearest = std::min(turn.nearest, Distance(position, middle));
            turn.unseen += !IsInView(middle + Vec3(0, 0.25f, 0)) || !IsInView(middle - Vec3(0, 0.25f, 0));
        }
        return turn;
    }

    SceneObject& target = app.Spawn(R"({"VirtualCamera": {"follow": ".", "shoulder": [1, 0.1, 0], "distance": 4,
        "tilt": 10, "shortestBoom": 2, "swingSpeed": 80, "holdAside": 24, "holdAbove": 12, "holdBelow": 16,
        "collisionRadius": 0.25, "damping": 0}})");
    SceneObject& back = app.Spawn(R"({"position": [0, 0, -1], "BoxCollider": {"size": [20, 6, 1]}})");
    SceneObject& side = app.Spawn(R"({"position": [1, 0, 0], "BoxCollider": {"size": [1, 6, 20]}})");
};

// Put against a wall and in a corner, turned every way and looking up, level and down: the camera stays out of the
// walls, in sight of its target and at least the shortest boom from it, swinging round it where the walls leave no room
// behind; and the view holds the target's head, shoulders and waist in the picture, its middle within the hold.
TEST_F(Swinging, RoundTheirTargetToWhereThereIsRoomAndHoldItInView) {
    std::array<Ref<Collider>, 1> touched;
    for (const bool isCorner : {false, true}) {
        side.SetActive(isCorner);
        for (const float pitch : {-30.0f, 0.0f, 30.0f}) {
            for (int yaw = 0; yaw < 360; yaw += 30) {
                target.SetRotation(AngleAxis(float(yaw), Axis::up) * AngleAxis(pitch, Axis::right));
                target.Require<VirtualCamera>().Snap();
                app.Run(1);
                const Vec3 position = camera.Owner().Position();
                const std::string at = fmt::format("yaw {} pitch {} corner {}", yaw, pitch, isCorner);
                EXPECT_EQ(Physics::OverlapSphere(position, 0.24f, touched, LayerMask::Everything()), 0) << at;
                EXPECT_FALSE(Physics::Raycast(Vec3(0), position, Length(position), LayerMask::Everything())) << at;
                EXPECT_GT(Length(position), 2 - 0.01f) << at;
                const Vec3 seen = Inverse(camera.CurrentView().rotation) * -position;
                EXPECT_LT(Degrees(std::atan2(std::abs(seen.x), seen.z)), 24.5f) << at;
                for (const Vec3 part : {Vec3(0, 0.2f, 0), Vec3(0.22f, 0, 0), Vec3(-0.22f, 0, 0), Vec3(0, -0.45f, 0)})
                    EXPECT_TRUE(IsInView(part)) << at << ", part at " << part.x << " " << part.y << " " << part.z;
            }
        }
    }
}

// In a nook walled behind and on both sides, where no line within the usual swing has room, the camera looks from
// wherever it has, in front of its target if it must, and still holds both its head and its chest in the picture.
TEST_F(Swinging, OutOfANookThatLeavesNoRoomNearBehind) {
    app.Spawn(R"({"position": [-1, 0, 0], "BoxCollider": {"size": [1, 6, 20]}})");
    VirtualCamera& virtualCamera = target.Require<VirtualCamera>();
    virtualCamera.widestSwing = 180;
    virtualCamera.holdReach = 0.25f;
    std::array<Ref<Collider>, 1> touched;
    for (const float pitch : {-30.0f, 0.0f, 40.0f}) {
        for (const int yaw : {0, 45, 90, 270}) {
            target.SetRotation(AngleAxis(float(yaw), Axis::up) * AngleAxis(pitch, Axis::right));
            virtualCamera.Snap();
            app.Run(1);
            const Vec3 position = camera.Owner().Position();
            const std::string at = fmt::format("yaw {} pitch {}", yaw, pitch);
            EXPECT_EQ(Physics::OverlapSphere(position, 0.24f, touched, LayerMask::Everything()), 0) << at;
            EXPECT_GT(Length(position), 2 - 0.01f) << at;
            EXPECT_TRUE(IsInView(Vec3(0, 0.25f, 0))) << at << ", head";
            EXPECT_TRUE(IsInView(Vec3(0, -0.25f, 0))) << at << ", chest";
        }
    }
}

// Turned steadily along the wall and round, the view never turns faster than `swingSpeed` beyond its target's turn,
// and away from the walls it looks just where its target looks.
TEST_F(Swinging, NoFasterThanTheirSwingSpeed) {
    side.SetActive(false);
    std::vector<Quat> beyond;
    float fastest = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        target.SetRotation(AngleAxis(float(frame) * 1.5f, Axis::up));
        app.Frames();
        beyond.push_back(Inverse(target.Rotation()) * camera.CurrentView().rotation);
        if (beyond.size() > 6) fastest = std::max(fastest, Angle(beyond[beyond.size() - 7], beyond.back()));
    }
    EXPECT_LT(fastest, 8 + 0.5f);
    EXPECT_GT(fastest, 2);

    back.SetActive(false);
    app.Run(3);
    EXPECT_LT(Angle(camera.CurrentView().rotation, target.Rotation() * AngleAxis(10, Axis::right)), 0.01f);
}

// Turned right round, a little slower than it swings, against a wall and in a corner, either way, the camera stays out
// of the walls and keeps back from its target, which stays in the picture all the while: it swings round ahead of the
// walls, the short way past its target's front, rather than through them.
TEST_F(Swinging, KeepTheirTargetInViewAllTheWayRound) {
    target.Require<VirtualCamera>().widestSwing = 180;
    for (const bool isCorner : {false, true}) {
        side.SetActive(isCorner);
        for (const float way : {-1.0f, 1.0f}) {
            const Turn turn = TurnSteadily(0, way * 1.2f, 5 * 60);
            const std::string at = fmt::format("corner {}, way {}", isCorner, way);
            EXPECT_EQ(turn.inside, 0) << at;
            EXPECT_EQ(turn.unseen, 0) << at;
            EXPECT_GT(turn.nearest, 1.5f) << at;
        }
    }
}

// Walked along the wall into the corner while turned steadily round, each way, a little slower than it swings: the
// camera does not swing round with its target into the walls but keeps it in the picture, and never comes so near as
// to be inside it.
TEST_F(Swinging, StayWhereThereIsRoomWhileTheirTargetTurnsInACorner) {
    VirtualCamera& virtualCamera = target.Require<VirtualCamera>();
    virtualCamera.widestSwing = 180;
    virtualCamera.swingSpeed = 95;
    for (const float way : {-1.0f, 1.0f}) {
        const Turn turn = TurnSteadily(90, way * 1.5f, 4 * 60,
                                       [](int frame) { return Vec3(std::min(-4 + float(frame) / 60, 0.0f), 0, 0); });
        EXPECT_EQ(turn.unseen, 0) << "way " << way;
        EXPECT_GT(turn.nearest, 0.5f) << "way " << way;
    }
}

// Turned steadily round in the open beside a post, each way: the camera does not swing round with its target into the
// post, which would pull it in at once to beside it, but keeps at least its shortest boom back and holds it in view.
TEST_F(Swinging, KeepClearOfAPostThatTheyTurnTowards) {
    back.SetActive(false);
    side.SetActive(false);
    app.Spawn(R"({"position": [0, 0, 2], "BoxCollider": {"size": [0.3, 6, 0.3]}})");
    VirtualCamera& virtualCamera = target.Require<VirtualCamera>();
    virtualCamera.widestSwing = 180;
    virtualCamera.swingSpeed = 95;
    for (const float way : {-1.0f, 1.0f}) {
        const Turn turn = TurnSteadily(0, way * 1.5f, 4 * 60);
        EXPECT_EQ(turn.unseen, 0) << "way " << way;
        EXPECT_GT(turn.nearest, 2) << "way " << way;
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
