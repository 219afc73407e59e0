/*
 * Checks collision by known shapes and by scenes spawned from JSON, where each expected hit, name
 * or distance follows from the placed sizes. The first test compares a separation distance with
 * brute-force sampling; the next two put queries to the physics world directly. The trigger tests
 * attach a Witness, let Step run physics, then read which contacts it heard and in what order.
 * Changes to the scene need a physics step, or a frame after a destroy, before the later checks
 * are made.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr LayerMask all = LayerMask::Everything();

/// Notes contacts as "+name" and "-name", and can move its object at each step.
struct Witness : Component {
    // Both this and the exit note append to one list, so the order across the two kinds of contact
    // can be checked as well. Switching the owner off here happens inside the callback, while
    // further contacts of the same step may still be due.
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("+" + other.Owner().Name());
        if (stopsAtContact) Owner().SetActive(false);
    }
    void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.Owner().Name()); }
    void OnPhysicsStep() override {
        // Position and rotation go in one call, so a step sees a single movement. The turn
        // multiplies from the left and is therefore about the world's axes, not the object's own.
        Owner().SetPositionAndRotation(Owner().Position() + stride, turn * Owner().Rotation());
    }
    // Empties the list as it returns it, so each check sees just what was heard since the last
    // Take.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    Vec3 stride{0};
    Quat turn = noRotation;
    bool stopsAtContact = false;
    std::vector<std::string> heard;
};

// Waits on the step count rather than on a number of frames. A timeout is a fatal failure, but it
// ends only this helper and not the test that called it.
void Step(TestApp& app) {
    const int64_t steps = Time::StepCount();
    ASSERT_TRUE(app.RunUntil([&] { return Time::StepCount() > steps; }));
}

TEST(Convex, CapsuleDistancesAgreeWithSamplingItsAxis) {
    RandomGenerator random;
    const auto point = [&] { return random.InsideUnitSphere() * 3.f; };
    for (int i = 0; i < 600; ++i) {
        // All three obstacles are built on every pass and i % 3 picks one, so each kind gets 200
        // of the 600 passes.
        const Convex obstacles[] = {
            CapsuleShape{point(), point(), 0.3f}, TriangleShape{point(), point(), point()},
            BoxShape{point(), glm::mat3_cast(FromEuler(point() * 60.f)), glm::abs(point()) / 2.f}};
        const Convex& obstacle = obstacles[i % 3];
        const CapsuleShape capsule{point(), point(), 0.2f};
        float nearest = 1e9f;
        // 1/512 is exact in binary, so t lands on 1 and both ends of the axis are sampled. Points
        // lie within 3 of the origin, so an axis is at most 6 long and samples are at most 6/512,
        // about 0.012, apart.
        for (float t = 0; t <= 1; t += 1.f / 512) {
            const Vec3 center = Lerp(capsule.a, capsule.b, t);
            nearest = std::min(nearest, Separate(CapsuleShape{center, center, capsule.radius}, obstacle).distance);
        }
        const float distance = Separate(capsule, obstacle).distance;
        // Overlap is clamped to 0 on both sides, because the depth of one sampled sphere need not
        // equal that of the whole capsule.
        EXPECT_NEAR(std::max(distance, 0.f), std::max(nearest, 0.f), 2e-3f) << i;
    }
}

TEST(Physics, CastsFindTheNearestColliderOfTheirLayers) {
    TestApp app;
    SceneObject& scene = app.Spawn(R"({"children": {
        "Wall": {"position": [0, 0, 10], "rotation": 45, "scale": 2, "BoxCollider": {}},
        "Thug": {"position": [0, 0, 6], "layer": "Character", "CapsuleCollider": {}},
        "Zone": {"position": [0, 0, 3], "SphereCollider": {"isTrigger": true}}}})");
    // A miss becomes an empty string, so hits and misses can be compared in the same way.
    const auto name = [](const std::optional<RayHit>& hit) { return hit ? hit->collider->Owner().Name() : ""; };
    // The direction has length 5, yet the range of 20 still holds. The Zone at 3 is nearer but is
    // a trigger, which a cast passes over unless asked to include it.
    EXPECT_EQ(name(Physics::Raycast(Vec3(0), {0, 0, 5}, 20, all)), "Thug");
    EXPECT_EQ(name(Physics::Raycast(Vec3(0), Axis::forward, INFINITY, all, TriggerQuery::Include)), "Zone");
    // The Thug's capsule, centred at 6, begins just beyond 5.4, so the ray ends short of it.
    EXPECT_EQ(name(Physics::Raycast(Vec3(0), Axis::forward, 5.4f, all)), "");
    EXPECT_EQ(name(Physics::Raycast({0.7f, 0, 0}, Axis::forward, 20, all)), "Wall");
    // At x 0.7 a ray passes beside the Thug and reaches the Wall, but a sphere of radius 0.3
    // extends to x 0.4 and touches the Thug first.
    EXPECT_EQ(name(Physics::SphereCast({0.7f, 0, 0}, 0.3f, Axis::forward, 20, all)), "Thug");

    const auto hit = Physics::Raycast({0.5f, 0, 0}, Axis::forward, 20, LayerMask::Of({"Default"}));
    ASSERT_TRUE(hit);
    // The Wall is a 2 wide box turned by 45 degrees, so its nearest edge is at 10 - √2. The face
    // recedes as fast as x grows, which adds 0.5 at x 0.5.
    EXPECT_NEAR(hit->distance, 10.5f - std::sqrt(2.f), 1e-3f);
    EXPECT_NEAR(Angle(hit->normal, {1, 0, -1}), 0, 0.1f);
    EXPECT_NEAR(hit->collider->WorldBounds().max.x, std::sqrt(2.f), 1e-4f);

    scene.Find("Thug")->SetPosition({9, 0, 0});
    Step(app);
    EXPECT_EQ(name(Physics::Raycast(Vec3(0), Axis::forward, 20, all)), "Wall");
    scene.Find("Wall")->Destroy();
    app.Frames();
    EXPECT_EQ(name(Physics::Raycast(Vec3(0), Axis::forward, 20, all)), "");

    EXPECT_FALSE(Physics::Raycast(Vec3(0), {NAN, 0, 0}, 20, all));
    EXPECT_THAT(app.TakeErrors(), testing::HasSubstr("not finite"));
}

TEST(Physics, AnOverlapThatDoesNotFitItsBufferKeepsTheNearest) {
    TestApp app;
    for (const int x : {4, 3, 1, 2, 9}) app.Spawn(fmt::format(R"({{"position": [{}, 0, 0], "BoxCollider": {{}}}})", x));
    Ref<Collider> few[2], many[8];
    // The box at 4 starts at 3.5, within the radius of 3.6, so four of the five overlap.
    EXPECT_EQ(Physics::OverlapSphere(Vec3(0), 3.6f, many, all), 4);
    // With room for two, the result is the number stored, not the number found. The boxes were
    // spawned out of order, so the nearest two cannot come first by luck.
    ASSERT_EQ(Physics::OverlapSphere(Vec3(0), 3.6f, few, all), 2);
    EXPECT_EQ(few[0]->Owner().Position().x, 1);
    EXPECT_EQ(few[1]->Owner().Position().x, 2);
}

TEST(Trigger, ReportsToBothSidesOnceAndAfreshWhenEnabledAgain) {
    TestApp app;
    SceneObject& thug = app.Spawn(R"({"name": "Thug", "CapsuleCollider": {}})");
    app.Spawn(R"({"name": "Crate", "position": [1, 0, 0], "BoxCollider": {}})");
    app.Spawn(R"({"name": "Other fist", "BoxCollider": {"isTrigger": true}})");
    Step(app);
    SceneObject& fist = app.Spawn(R"({"name": "Fist", "position": [0.5, 0, 0], "BoxCollider": {"isTrigger": true}})");
    Witness &attacker = fist.AddComponent<Witness>(), &victim = thug.AddComponent<Witness>();
    Step(app);
    // The fist spans x 0 to 1 and also overlaps the other fist, but two triggers do not report
    // each other.
    EXPECT_THAT(attacker.Take(), ElementsAre("+Thug", "+Crate"));
    EXPECT_THAT(victim.Take(), ElementsAre("+Fist"));
    app.Run(0.1);
    EXPECT_THAT(attacker.Take(), IsEmpty());

    // Off and on again between two steps counts as a new contact: both enters come again, with no
    // exit before them.
    fist.Require<Collider>().SetEnabled(false);
    fist.Require<Collider>().SetEnabled(true);
    Step(app);
    EXPECT_THAT(attacker.Take(), ElementsAre("+Thug", "+Crate"));
    // The fist now spans 1 to 2, which still overlaps the crate's 0.5 to 1.5 but has left the
    // Thug.
    fist.SetPosition({1.5f, 0, 0});
    Step(app);
    EXPECT_THAT(attacker.Take(), ElementsAre("-Thug"));
    EXPECT_THAT(victim.Take(), ElementsAre("+Fist", "-Fist"));
}

TEST(Trigger, MissesNothingAtTwoMetresAStepAndMeetsThingsInOrder) {
    for (const char* shape : {R"("SphereCollider": {"radius": 0.05, )", R"("BoxCollider": {"size": 0.1, )"}) {
        TestApp app;
        app.Spawn(R"({"name": "Far", "position": [0, 0, 1.5], "BoxCollider": {"size": [9, 9, 0.01]}})");
        app.Spawn(R"({"name": "Near", "position": [0, 0, 0.8], "CapsuleCollider": {"radius": 0.05}})");
        app.Spawn(R"({"name": "Beside", "position": [0.2, 0, 1], "BoxCollider": {"size": 0.1}})");
        SceneObject& web = app.Spawn(fmt::format(R"({{{}"isTrigger": true}}}})", shape));
        Witness& witness = web.AddComponent<Witness>();
        witness.stride = {0, 0, 2};
        Step(app);
        // The web jumps from z 0 to 2 and overlaps nothing at either end, so these contacts come
        // from the sweep alone. Beside starts at x 0.15 while the web reaches 0.05. Both enters
        // precede both exits.
        EXPECT_THAT(witness.Take(), ElementsAre("+Near", "+Far", "-Near", "-Far")) << shape;

        // Taken from a pool again, it is not swept back to the hand.
        web.SetActive(false);
        web.SetActive(true);
        web.SetPosition(Vec3(0));
        witness.stopsAtContact = true;
        Step(app);
        // Being switched off at the first contact must also drop the rest of that step: neither
        // Far nor an exit from Near is heard.
        EXPECT_THAT(witness.Take(), ElementsAre("+Near")) << shape;
    }
}

TEST(Trigger, ASwungBatHitsWhatLiesOnItsArc) {
    TestApp app;
    app.Spawn(R"({"name": "Post", "position": [0.7, 0, 0.7], "CapsuleCollider": {"radius": 0.1}})");
    SceneObject& bat =
        app.Spawn(R"({"BoxCollider": {"center": [0, 0, 0.6], "size": [0.1, 0.1, 1.2], "isTrigger": true}})");
    Witness& witness = bat.AddComponent<Witness>();
    // The post is about 0.99 from the pivot at 45 degrees, within the bat's reach of 1.2. A
    // quarter turn in one step starts and ends clear of it, so only the arc between can touch it.
    witness.turn = FromEuler({0, 90, 0});
    Step(app);
    EXPECT_THAT(witness.Take(), ElementsAre("+Post", "-Post"));
}

TEST(Trigger, HeedsTheLayerMatrix) {
    TestApp app;
    // The pair is listed as Dead then Web, while here the Web object is the trigger, so the order
    // within a pair must not matter.
    Assets::Provide("settings/project",
                    R"({"layers": ["Default", "Web", "Dead"], "ignoredCollisions": [["Dead", "Web"]]})");
    app.Spawn(R"({"name": "Corpse", "layer": "Dead", "BoxCollider": {}})");
    app.Spawn(R"({"name": "Wall", "BoxCollider": {}})");
    Witness& witness = app.Spawn(R"({"layer": "Web", "BoxCollider": {"isTrigger": true}})").AddComponent<Witness>();
    Step(app);
    EXPECT_THAT(witness.Take(), ElementsAre("+Wall"));
}

}  // namespace
}  // namespace Engine
