/*
 * Checks three maps by sending a capsule through them under physics. The fixture instantiates the
 * map named by the test parameter, spawns a CharacterMotor and attaches a Runner, and the tests
 * steer by writing the runner's heading and jumpSpeed between or during frames. One test follows
 * navigation paths from the spawn through the areas in turn, one runs and jumps at random looking
 * for a way off the map, and one bounds the triangles drawn.
 */
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/platform/OffScreen.h"
#include "engine/scene/Templates.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

struct MapCase {
    std::string name;
    /// The middle of each fighting area, on its floor.
    std::vector<Vec3> areas;
};

// googletest finds this by argument-dependent lookup, and PrintToStringParamName makes the test's
// suffix from it. A map's name must therefore be unique and hold only letters, digits and
// underscores.
void PrintTo(const MapCase& map, std::ostream* out) {
    *out << map.name;
}

struct Runner : Component, IMotorController {
    void UpdateRotation(Quat&, float) override {}
    void UpdateVelocity(Vec3& velocity, float deltaTime) override {
        auto& motor = Owner().Require<CharacterMotor>();
        const bool isGrounded = motor.IsStableOnGround();
        // On stable ground the vertical speed is replaced by jumpSpeed, so 0 keeps the runner
        // down; in the air the old one loses 20 per second. A jump at 9 rises about 81 / 40, or 2
        // units. While jumpSpeed stays set, each landing starts another jump.
        velocity = heading * 8.0f + Axis::up * (isGrounded ? jumpSpeed : velocity.y - 20 * deltaTime);
        if (isGrounded && jumpSpeed > 0) motor.ForceUnground();
    }

    Vec3 heading{0};
    float jumpSpeed = 0;
};

struct Maps : testing::TestWithParam<MapCase> {
    Maps() { motor.SetController(runner); }

    // Members are initialised in this order and the constructor's body runs last: spawn reads from
    // map, and runner is added to the motor's owner, so neither can move up.
    TestApp app;
    SceneObject& map = Instantiate("maps/" + GetParam().name);
    Vec3 spawn = map.Find("Spawn")->Position();
    // The capsule's centre is half its height above the origin, so the motor's position is that of
    // its feet and can be compared with a floor's height.
    CharacterMotor& motor = app.Spawn(R"({"CharacterMotor": {},
        "CapsuleCollider": {"center": [0, 0.9, 0], "radius": 0.3, "height": 1.8}})")
                                .Require<CharacterMotor>();
    Runner& runner = motor.Owner().AddComponent<Runner>();
};

TEST_P(Maps, EveryAreaCanBeWalkedToAlongItsPath) {
    NavMesh::AddData(*Assets::Load<NavMeshData>("navigation/" + GetParam().name + ".nav"), map);
    motor.Teleport(spawn, noRotation);
    for (const Vec3& area : GetParam().areas) {
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(motor.Position(), area, path) && path.isComplete) << area.z;
        for (const Vec3& corner : path.corners) {
            // The test for arrival also steers: each call turns the heading towards the corner
            // again. Height is left out, so a corner a little above or below the feet still counts
            // as reached.
            const auto arrives = [&] {
                const Vec3 way = ProjectOnPlane(corner - motor.Position(), Axis::up);
                runner.heading = Normalized(way);
                return Length(way) < 0.2f;
            };
            ASSERT_TRUE(app.RunUntil(arrives, 5)) << "stuck at " << motor.Position().x << ", " << motor.Position().z;
        }
        // Arrival was judged on the flat only, so this is what tells the right floor from one
        // above or below it.
        EXPECT_NEAR(motor.Position().y, area.y, 0.05);
    }
}

// The 300 attempts take the three areas in turn, 100 each, and each leg goes on from where the
// last one ended.
TEST_P(Maps, NobodyCanRunOrJumpOff) {
    RandomGenerator chance;
    app.framesPerSecond = 10;
    for (int attempt = 0; attempt < 300; ++attempt) {
        motor.Teleport(GetParam().areas[attempt % GetParam().areas.size()], noRotation);
        for (int leg = 0; leg < 4; ++leg) {
            runner.heading = AngleAxis(chance.Range(0.0f, 360.0f), Axis::up) * Axis::forward;
            runner.jumpSpeed = chance.Value() < 0.5f ? 9 : 0;
            const Vec3 from = motor.Position();
            app.Run(2.5);
            // The lowest area floors are at 0, so a runner below -0.2 has left the map.
            ASSERT_GT(motor.Position().y, -0.2)
                << "from " << from.x << ", " << from.z << " to " << motor.Position().x << ", " << motor.Position().z;
        }
    }
}

TEST_P(Maps, LeaveRoomInThePictureForNineFighters) {
    Screen::SetSize({160, 90});
    OffScreen screen;
    app.Spawn(R"({"Camera": {}})");
    app.Frames();
    screen.Draw();
    // The lower bound fails a picture in which the map is missing.
    EXPECT_THAT(screen.LastCounts().triangles, testing::AllOf(testing::Gt(1000), testing::Lt(14000)));
}

INSTANTIATE_TEST_SUITE_P(Shipped, Maps,
                         testing::Values(MapCase{"rooftops", {{0, 0, 1}, {2, 0, 22}, {4, 1.5, 45}}},
                                         MapCase{"docks", {{0, 0, 0}, {1, 0, 22}, {1, 1.2, 46}}},
                                         MapCase{"plaza", {{0, 0, 1}, {0, 0.6, 22}, {0, 1.8, 45}}}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Engine
