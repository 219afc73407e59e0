/*
 * Sends capsule characters through built obstacle courses and checks where they end, whether they
 * come to rest and what stopped them. A test builds blocks, adds walkers and runs the app. In each
 * physics step the motor asks the Walker for a velocity, reports its contacts and lets it record
 * the position reached. The app must exist before blocks or walkers are made. Larger tests crowd
 * twenty walkers onto one point or through random rubble, and smaller ones pin down single rules
 * of the motor.
 */
#include "engine/assets/Model.h"
#include "engine/math/Random.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/MeshCollider.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

// Must match the radius in the capsule that AddWalker spawns, because expected distances are
// worked out from it.
constexpr float radius = 0.35f;

/// Asks for one level velocity while it stands, and falls while it does not.
struct Walker : Component, IMotorController {
    // Requires the motor to be on the object already, so the template is spawned before this
    // component is added.
    void OnCreate() override {
        motor = Owner().Require<CharacterMotor>();
        motor->SetController(this);
    }
    void UpdateRotation(Quat&, float) override {}
    void UpdateVelocity(Vec3& velocity, float deltaTime) override {
        // Aims to arrive within this one step but never faster than 4 m/s. Close to the goal the
        // wish shrinks towards zero, so the walker does not overshoot and swing back. The height
        // difference is ignored.
        if (goal) wish = ClampLength(ProjectOnPlane(*goal - motor->Position(), Axis::up) / deltaTime, 4);
        if (motor->IsStableOnGround()) {
            // Turns the wish along the ground while keeping its length, so a slope does not change
            // the walking speed.
            velocity = CharacterMotor::DirectionAlongSurface(wish, motor->Ground().normal) * Length(wish);
            // A take-off is used up by the first step on the ground, whether or not the motor lets
            // go of it.
            velocity += std::exchange(takeOff, Vec3(0));
        } else {
            // In the air the wish steers sideways at once, while the vertical speed carries over
            // and loses 30 m/s every second.
            velocity = Vec3(wish.x, velocity.y - 30 * deltaTime, wish.z);
            ++stepsInAir;
        }
    }
    void OnMovementHit(Collider& collider, Vec3, Vec3, const HitStability& stability) override {
        // Steps and standable ground are left out, so the name is that of the last real obstacle.
        if (!stability.isStable && !stability.isValidStep) blockedBy = collider.Owner().Name();
    }
    // Adds one position per physics step, 50 a second, so the length of the track also serves as a
    // clock.
    void AfterCharacterUpdate(float) override { track.push_back(motor->Position()); }

    /// Metres covered in the last half second.
    float RecentTravel() const {
        // Adds up the last 25 steps. The track needs at least 26 entries, since the first step is
        // measured from the one before it and a smaller size would wrap around. Summing the steps
        // catches jitter that returns to its starting point.
        float travel = 0;
        for (size_t i = track.size() - 25; i < track.size(); ++i) travel += Distance(track[i - 1], track[i]);
        return travel;
    }

    Ref<CharacterMotor> motor;
    Vec3 wish{0}, takeOff{0};
    std::optional<Vec3> goal;
    int stepsInAir = 0;
    std::string blockedBy;
    std::vector<Vec3> track;
};

struct Block {
    // The size gives full edge lengths, and the angles are in degrees.
    Vec3 center, size;
    Vec3 angles{0};
};

const Block pavement{{0, -0.5f, 0}, {100, 1, 100}};

/// Its top rises along z from the floor at z = 2, for 6 m.
Block Slope(float degrees) {
    // The angle is negated because a positive turn about x would tip the far end down. The centre
    // lies 3 m along the slope and half the block's thickness beneath it, which puts the lower top
    // edge at the floor at z = 2.
    const Quat tilt = FromEuler({-degrees, 0, 0});
    return {Vec3(0, 0, 2) + tilt * Vec3(0, -0.5f, 3), {20, 1, 6}, {-degrees, 0, 0}};
}

/// Five steps along z from z = 2, and a landing.
std::vector<Block> Stairs(float rise, float tread, std::vector<Block> blocks = {pavement}) {
    // Each block reaches from one rise to the next, and its front face is at z = 2 + tread * i.
    // With a rise of 0.3 and a tread of 0.4, the tops run from 0.3 to 1.5 and the fronts from 2 to
    // 3.6. The depth of 20 makes the blocks overlap and leaves a landing behind the last.
    for (float i = 0; i < 5; ++i) blocks.push_back({{0, rise * (i + 0.5f), 12 + tread * i}, {20, rise, 20}});
    return blocks;
}

// Floor and wall consist of separate 1 m blocks that meet without a gap, so a walker crosses a
// seam every metre. The wall's face is at x = 1, which holds a walker of radius 0.35 at x = 0.65.
std::vector<Block> Tiles() {
    std::vector<Block> blocks;
    for (float z = 0; z < 10; ++z) {
        blocks.push_back({{0, -0.5f, z}, {4, 1, 1}});
        blocks.push_back({{1.5f, 1, z}, {1, 2, 1}});
    }
    return blocks;
}

std::shared_ptr<Model> Cube(Vec3 size) {
    ModelMesh mesh;
    // The bits of i choose the corner: bit 0 for x, bit 1 for y and bit 2 for z. Corner 5 is
    // (1,0,1), or half the size towards +x, -y and +z from the centre.
    for (int i = 0; i < 8; ++i) mesh.vertices.push_back({size * (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f)});
    // Two triangles for each of the six faces. Opposite faces are wound alike, so the winding does
    // not tell inside from outside.
    mesh.indices = {0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                    2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5};
    auto model = std::make_shared<Model>();
    model->meshes.push_back(mesh);
    return model;
}

void Build(const std::vector<Block>& blocks, bool asMeshes = false) {
    for (const Block& block : blocks) {
        // The blocks set no layer; the overlap check in the rubble test looks for them on
        // "Default".
        SceneObject& object = SceneObject::Create("Block");
        object.SetPositionAndRotation(block.center, FromEuler(block.angles));
        if (asMeshes) {
            object.AddComponent<MeshCollider>().model = Cube(block.size);
        } else {
            object.AddComponent<BoxCollider>().size = block.size;
        }
    }
}

Walker& AddWalker(TestApp& app, Vec3 position, Vec3 wish = Vec3(0)) {
    SceneObject& object = app.Spawn(R"({"name": "Walker", "layer": "Character", "CharacterMotor": {},
        "CapsuleCollider": {"center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}})");
    Walker& walker = object.AddComponent<Walker>();
    // Moves the motor itself, so that it starts from this place and not from where the template
    // was spawned.
    walker.motor->Teleport(position, noRotation);
    walker.wish = wish;
    return walker;
}

struct Course {
    const char* name;
    std::vector<Block> blocks;
    Vec3 start, wish;
    /// Where it is after two seconds.
    Vec3 end;
    // Allowed distance from the end point. It is wider on stairs and ramps, where climbing blurs
    // the exact progress.
    float tolerance = 0.02f;
    // Walks means that it stays on the ground, and Falls that it is in the air for at least one
    // step. The two kinds with Rests must also have stopped moving by the end.
    enum { Walks, Falls, Rests, FallsAndRests } manner = Walks;
    // Set for courses that start inside a block. A mesh has only its surface, so it cannot be
    // expected to push out what is deep within, and these courses are skipped for meshes.
    bool needsSolids = false;
};

// Most ends follow from speed and radius. Flat ground at 3 m/s gives 6 m in 2 s. A wall face at z
// = 2 stops the centre at 2 - 0.35 = 1.65, and the thin wall at 5 - 0.005 - 0.35 = 4.645. In the
// acute corner the walls cross at z = 4, and the capsule stops 0.35 / sin 15° = 1.35 short of
// that. The crate is left through its nearest side, at 1 + 0.35 = 1.35, and the house through its
// roof. At 30 m/s one step covers 0.6 m, far more than the wall's thickness.
const Course courses[] = {
    {"standing", {pavement}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, Course::Rests},
    {"flat ground", {pavement}, {0, 0, 0}, {0, 0, 3}, {0, 0, 6}},
    {"seams of floor and wall", Tiles(), {0.65f, 0, 0}, {2, 0, 3}, {0.65f, 0, 6}},
    {"up a ramp", {pavement, Slope(30)}, {0, 0, 0}, {0, 0, 3}, {0, 2.1f, 5.45f}, 0.1f},
    {"down a ramp", {pavement, Slope(40)}, {0, 3.5f, 6}, {0, 0, -8}, {0, 0, -8.8f}, 0.2f},
    {"standing on a ramp", {pavement, Slope(40)}, {0, 1.785f, 4}, {0, 0, 0}, {0, 1.785f, 4}, 0.01f, Course::Rests},
    {"a slope too steep", {pavement, Slope(60)}, {0, 0, 0}, {0, 0, 3}, {0, 0, 1.8f}, 0.02f, Course::Rests},
    {"down a slope too steep",
     {pavement, Slope(60)},
     {0, 2.5f, 3},
     {0, 0, 1},
     {0, 0, 1.8f},
     0.02f,
     Course::FallsAndRests},
    {"up stairs", Stairs(0.3f, 0.4f), {0, 0, 0}, {0, 0, 3}, {0, 1.5f, 6}, 0.5f},
    {"up narrow stairs slowly", Stairs(0.2f, 0.22f), {0, 0, 1.5f}, {0, 0, 1}, {0, 1, 3.3f}, 0.3f},
    {"down stairs", Stairs(0.3f, 0.3f), {0, 1.5f, 4}, {0, 0, -3}, {0, 0, -2}, 0.3f},
    {"stairs along a wall",
     Stairs(0.3f, 0.4f, {pavement, {{1.5f, 2, 5}, {1, 4, 20}}}),
     {0.65f, 0, 0},
     {2, 0, 3},
     {0.65f, 1.5f, 6},
     0.5f},
    {"a step too high", Stairs(0.45f, 1), {0, 0, 0}, {0, 0, 3}, {0, 0, 1.65f}, 0.02f, Course::Rests},
    {"a wall", {pavement, {{0, 1, 2.5f}, {20, 2, 1}}}, {0, 0, 0}, {0, 0, 3}, {0, 0, 1.65f}, 0.01f, Course::Rests},
    {"along a wall", {pavement, {{0, 1, 2.5f}, {20, 2, 1}}}, {0, 0, 0}, {2, 0, 3}, {4, 0, 1.65f}},
    {"a low ceiling", {pavement, {{0, 2, 3}, {20, 1, 2}}}, {0, 0, 0}, {0, 0, 3}, {0, 0, 1.65f}, 0.02f, Course::Rests},
    {"an acute corner",
     {pavement, {{0, 1, 4}, {0, 2, 12}, {0, 15, 0}}, {{0, 1, 4}, {0, 2, 12}, {0, -15, 0}}},
     {0.4f, 0, 0},
     {0, 0, 3},
     {0, 0, 2.65f},
     0.03f,
     Course::Rests},
    {"a wide corner",
     {pavement, {{0, 1, 2}, {0, 2, 12}, {0, 70, 0}}, {{0, 1, 2}, {0, 2, 12}, {0, -70, 0}}},
     {0.3f, 0, 0},
     {0, 0, 3},
     {0, 0, 1.63f},
     0.03f,
     Course::Rests},
    {"a ledge", {pavement, {{0, 1, 0}, {4, 2, 4}}}, {0, 2, 0}, {0, 0, 3}, {0, 0, 6}, 0.2f, Course::Falls},
    {"a gutter",
     {{{0, 0, 0}, {0, 6, 6}, {0, 0, 25}}, {{0, 0, 0}, {0, 6, 6}, {0, 0, -25}}},
     {0.2f, 2, 0},
     {0, 0, 0},
     {0, 0.48f, 0},
     0.02f,
     Course::FallsAndRests},
    {"inside a crate",
     {pavement, {{0, 1, 0}, {2, 2, 2}}},
     {0.4f, 0, 0},
     {0, 0, 0},
     {1.35f, 0, 0},
     0.02f,
     Course::Rests,
     true},
    {"inside a house",
     {pavement, {{0, 1.5f, 0}, {9, 3, 9}}},
     {0, 0, 0},
     {0, 0, 0},
     {0, 3, 0},
     0.02f,
     Course::Rests,
     true},
    {"30 m/s at a thin wall",
     {pavement, {{0, 1, 5}, {20, 2, 0.01f}}},
     {0, 0, 0},
     {0, 0, 30},
     {0, 0, 4.645f},
     0.01f,
     Course::Rests},
    {"a long fall on a thin floor",
     {{{0, 0, 0}, {9, 0, 9}}},
     {0, 25, 0},
     {0, 0, 0},
     {0, 0, 0},
     0.01f,
     Course::FallsAndRests},
};

TEST(CharacterMotor, NeverTunnelsJittersOrSticks) {
    for (const bool asMeshes : {false, true}) {
        for (const Course& course : courses) {
            if (asMeshes && course.needsSolids) continue;
            SCOPED_TRACE(fmt::format("{}{}", course.name, asMeshes ? ", as meshes" : ""));
            // A new app for each course keeps the blocks and walkers of the last one out of it.
            TestApp app;
            Build(course.blocks, asMeshes);
            Walker& walker = AddWalker(app, course.start, course.wish);
            // Waits for exactly 100 physics steps, or two seconds. Counting steps and not frames
            // makes the end point exact.
            ASSERT_TRUE(app.RunUntil([&] { return walker.track.size() == 100; }));

            const Vec3 end = walker.motor->Position();
            EXPECT_LE(Distance(end, course.end), course.tolerance) << end.x << " " << end.y << " " << end.z;
            EXPECT_TRUE(walker.motor->IsStableOnGround());
            // Works in both directions: a course that should fall must leave the ground, and one
            // that should not may not lose it for even a single step.
            EXPECT_EQ(walker.stepsInAir > 0, course.manner == Course::Falls || course.manner == Course::FallsAndRests);
            if (course.manner == Course::Rests || course.manner == Course::FallsAndRests) {
                EXPECT_LT(walker.RecentTravel(), 1e-3f);
                EXPECT_LT(Length(walker.motor->Velocity()), 1e-3f);
            }
        }
    }
}

TEST(CharacterMotor, TwentyPressingOnOnePointComeToRestSideBySide) {
    TestApp app;
    Build({pavement});
    std::vector<Ref<Walker>> walkers;
    for (float i = 0; i < 20; ++i) {
        // Turning by 137.5 degrees each time while moving outwards spreads the walkers over a
        // spiral from 2 m to 6.75 m, so none starts inside another.
        walkers.emplace_back(AddWalker(app, AngleAxis(137.5f * i, Axis::up) * Vec3(0, 0, 2 + i / 4)));
        walkers.back()->goal = Vec3(0);
    }
    app.Run(8);
    for (const Ref<Walker>& walker : walkers) {
        const Vec3 position = walker->motor->Position();
        EXPECT_NEAR(position.y, 0, 1e-3f);
        EXPECT_LT(Length(position), 2.5f);
        EXPECT_LT(walker->RecentTravel(), 0.01f);
        for (const Ref<Walker>& other : walkers) {
            // Two capsules that touch are 0.7 m apart; pressing together may cost them at most 2
            // cm.
            if (other != walker) EXPECT_GT(Distance(position, other->motor->Position()), 2 * radius - 0.02f);
        }
    }
    // Whoever is on the outside can still walk away.
    walkers.back()->goal = walkers.back()->motor->Position() * 4.f;
    app.Run(2);
    EXPECT_GT(Length(walkers.back()->motor->Position()), 4);
}

TEST(CharacterMotor, RoamingThroughRubbleNeverEndsInsideItOrHungInTheAir) {
    TestApp app;
    RandomGenerator random;
    std::vector<Block> blocks{pavement};
    for (int i = 0; i < 120; ++i) {
        const Vec3 center = random.InsideUnitSphere() * Vec3(14, 1, 14),
                   size = glm::abs(random.InsideUnitSphere()) * 4.f;
        // Odd blocks are tilted about all axes, while even ones are only turned about the vertical
        // and so keep level tops.
        blocks.push_back({center, size, random.InsideUnitSphere() * (i % 2 ? Vec3(90) : Vec3(0, 90, 0))});
    }
    Build(blocks);
    std::vector<Ref<Walker>> walkers;
    walkers.reserve(20);
    // Starting 1 m apart at a height of 5 m, the walkers drop onto the rubble.
    for (int i = 0; i < 20; ++i) walkers.emplace_back(AddWalker(app, Vec3(i - 10, 5, 0)));

    for (int round = 0; round < 40; ++round) {
        for (const Ref<Walker>& walker : walkers) {
            walker->goal = random.InsideUnitSphere() * 14.f;
            // About three in ten walkers jump in each round.
            if (random.Value() > 0.3f) continue;
            walker->takeOff = {0, 9, 0};
            // Without this the motor would hold the walker to the ground and the take-off would be
            // lost.
            walker->motor->ForceUnground();
        }
        // Checking after every frame also catches a walker that passes through a block and comes
        // out again before the round ends.
        for (int frame = 0; frame < 60; ++frame) {
            app.Frames();
            for (const Ref<Walker>& walker : walkers) {
                const Vec3 feet = walker->motor->Position();
                ASSERT_GT(feet.y, -0.02f);
                // Three spheres stand in for the capsule, at its lower end, middle and upper end.
                // They are 3 cm smaller than it, so resting contact does not count. The query
                // covers the blocks' layer alone, since the walkers themselves would otherwise be
                // found. One slot is enough, as any hit fails the test.
                for (const float height : {radius, 0.9f, 1.8f - radius}) {
                    Ref<Collider> inside[1];
                    ASSERT_EQ(Physics::OverlapSphere(feet + Axis::up * height, radius - 0.03f, inside,
                                                     LayerMask::Of({"Default"})),
                              0);
                }
            }
        }
    }
    for (const Ref<Walker>& walker : walkers) {
        // The goal has to go as well, because it would overwrite the wish again in the next step.
        walker->goal.reset();
        walker->wish = Vec3(0);
    }
    app.Run(4);
    for (const Ref<Walker>& walker : walkers) {
        EXPECT_TRUE(walker->motor->IsStableOnGround());
        EXPECT_LT(walker->RecentTravel(), 0.02f);
    }
}

TEST(CharacterMotor, SlidesOffAnotherCharactersHead) {
    TestApp app;
    Build({pavement});
    const Walker& below = AddWalker(app, {0, 0, 0});
    const Walker& above = AddWalker(app, {0, 3, 0});
    // A head is no place to stand: the upper walker must slide down to the floor and end touching
    // the lower one, with the centres 0.7 m apart.
    app.Run(1.5);
    EXPECT_NEAR(above.motor->Position().y, 0, 1e-3f);
    EXPECT_NEAR(Distance(above.motor->Position(), below.motor->Position()), 2 * radius, 0.02f);
}

TEST(CharacterMotor, IsBlockedOnlyByItsCollidableLayersAndReportsNoStepAsAnObstacle) {
    TestApp app;
    // Low steps that end in a landing at 0.5 m, whose last front is at z = 3.2. The other walker
    // stands on the landing at z = 5.
    Build(Stairs(0.1f, 0.3f));
    AddWalker(app, {0, 0.5f, 5});
    Walker& walker = AddWalker(app, {0, 0, 0}, {0, 0, 3});
    // After 1.3 s the walker has covered about 3.9 m. It is past the last step but has not reached
    // the other walker, so any name recorded by now would be that of a step.
    app.Run(1.3);
    EXPECT_EQ(walker.blockedBy, "");
    app.Run(1);
    EXPECT_EQ(walker.blockedBy, "Walker");
    EXPECT_NEAR(walker.motor->Position().z, 5 - 2 * radius, 0.01f);

    RayHit hits[2];
    // Even with all layers the sweep finds the other walker alone, neither the walker itself nor
    // the landing under its feet. Backwards there is nothing.
    EXPECT_EQ(walker.motor->Sweep(Axis::forward, 1, hits, LayerMask::Everything()), 1);
    EXPECT_EQ(walker.motor->Sweep(-Axis::forward, 1, hits, LayerMask::Everything()), 0);

    // Without the layer of characters in the mask the walker goes straight through the other one:
    // from 4.3 it gets to about 7.3 in a second.
    walker.motor->collidableLayers = LayerMask::Of({"Default"});
    app.Run(1);
    EXPECT_GT(walker.motor->Position().z, 7);
}

TEST(CharacterMotor, ForcedUngroundingLetsTheNextRequestTakeOff) {
    TestApp app;
    Build({pavement});
    Walker& walker = AddWalker(app, {0, 0, 0});
    app.Run(0.1);
    walker.takeOff = {0, 9, 0};
    app.Run(0.3);
    // The upward speed was requested but not forced, so the motor kept the walker on the ground
    // for every step.
    EXPECT_EQ(walker.stepsInAir, 0);

    walker.takeOff = {0, 9, 0};
    walker.motor->ForceUnground();
    app.Run(0.3);
    // Taking off at 9 m/s against 30 m/s² gives roughly 2.7 - 1.35 m after 0.3 s, and a little
    // more in discrete steps. The whole flight lasts about 0.6 s, so the walker is down again when
    // the next half second has passed.
    EXPECT_NEAR(walker.motor->Position().y, 1.4f, 0.1f);
    app.Run(0.5);
    EXPECT_TRUE(walker.motor->IsStableOnGround());
    EXPECT_EQ(walker.motor->Velocity(), Vec3(0));
}

TEST(CharacterMotor, IsDrawnBetweenStepsButNotAcrossATeleport) {
    TestApp app;
    Build({pavement});
    const Walker& walker = AddWalker(app, {0, 0, 0}, {0, 0, 3});
    app.Frames(10);
    const float drawn = walker.Owner().DrawPosition().z;
    app.Frames();
    // Frames come 60 to the second and physics steps 50, so the raw position would advance
    // unevenly. The drawn one must move by 3/60 = 0.05 m in each frame.
    EXPECT_NEAR(walker.Owner().DrawPosition().z - drawn, 3.f / 60, 1e-3f);
    walker.motor->Teleport({9, 0, 9}, noRotation);
    // No frame has run since the teleport, so the drawn position must jump at once and not glide
    // over from the old place.
    EXPECT_EQ(walker.Owner().DrawPosition(), Vec3(9, 0, 9));
}

TEST(CharacterMotor, RefusesWhatIsNotFinite) {
    TestApp app;
    Build({pavement});
    Walker& walker = AddWalker(app, {1, 0, 1});
    // The NaN reaches the motor through UpdateVelocity. It has to be refused with an error that
    // names the object, because a position that is not finite could not be recovered from.
    walker.takeOff = {NAN, 0, 0};
    app.Run(0.1);
    EXPECT_THAT(app.TakeErrors(), testing::HasSubstr("Walker: refused a velocity"));
    walker.motor->Teleport({0, INFINITY, 0}, noRotation);
    app.Run(0.1);
    EXPECT_THAT(app.TakeErrors(), testing::HasSubstr("not finite"));
    // Neither the velocity nor the teleport may leave a trace: the walker stands where it was
    // placed at the start.
    EXPECT_EQ(walker.motor->Position(), Vec3(1, 0, 1));
    EXPECT_EQ(walker.motor->Velocity(), Vec3(0));
}

}  // namespace
}  // namespace Engine
