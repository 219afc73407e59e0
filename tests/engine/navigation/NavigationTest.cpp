/*
 * Bakes a navigation mesh from a small yard and checks path queries, agents and the handling of
 * the baked data. An agent only works out a velocity; the Follower hands it to a character motor,
 * which does the moving and reports what it bumps into. The fixture adds the mesh with the yard's
 * root as its owner, and followers are then warped onto it. Some tests move objects by hand or
 * remove the data to see how agents cope.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterMotor.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using testing::HasSubstr;

/// Takes its agent's advice.
struct Follower : Component, IMotorController {
    // Both components must already be on the object, so a Follower is added after the template has
    // been spawned.
    void OnCreate() override {
        agent = Owner().Require<NavMeshAgent>();
        Owner().Require<CharacterMotor>().SetController(this);
    }
    void UpdateRotation(Quat&, float) override {}
    void UpdateVelocity(Vec3& velocity, float) override { velocity = agent->Velocity(); }
    void OnMovementHit(Collider&, Vec3, Vec3, const HitStability& stability) override {
        // Counts contacts with something that is neither ground to stand on nor a step to climb,
        // such as a wall or another character.
        bumps += !stability.isStable && !stability.isValidStep;
    }
    bool IsAt(Vec3 place, float within = 0.2f) const { return Distance(Owner().Position(), place) < within; }

    Ref<NavMeshAgent> agent;
    int bumps = 0;
};

class Navigation : public testing::Test {
protected:
    // The baked data makes a round trip through bytes, so the tests that use this mesh also cover
    // writing and reading it. The app and the yard exist by now, because members are built before
    // this body runs.
    Navigation() { NavMesh::AddData(NavMeshData::FromBytes(NavMeshData::Bake(map).ToBytes(), "yard.nav"), map); }

    Follower& AddFollower(Vec3 position) {
        SceneObject& object = app.Spawn(R"({"CharacterMotor": {}, "NavMeshAgent": {},
            "CapsuleCollider": {"center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}})");
        object.SetPosition(position);
        Follower& follower = object.AddComponent<Follower>();
        // An agent needs a place on the mesh before it accepts a destination.
        EXPECT_TRUE(follower.agent->Warp(position));
        return follower;
    }

    TestApp app;
    // The floor's top is at 0 and reaches 15 m each way. The wall spans x from -3 to 5, so its
    // left end is nearer to x = 0. The zone is only a trigger. The tower's top at 1.2 m has no way
    // up, while steps at 0.3 and 0.6 lead to the stage at 0.9.
    SceneObject& map = app.Spawn(R"({"children": {
        "Floor": {"position": [0, -0.5, 0], "BoxCollider": {"size": [30, 1, 30]}},
        "Wall": {"position": [1, 1, 0], "BoxCollider": {"size": [8, 2, 1]}},
        "Pillar": {"position": [-8, 1, 0], "CapsuleCollider": {"height": 4}},
        "Zone": {"position": [0, 1, -10], "BoxCollider": {"size": 4, "isTrigger": true}},
        "Tower": {"position": [-11, 0.6, 11], "BoxCollider": {"size": [5, 1.2, 5]}},
        "Stage": {"position": [11, 0.45, 11], "BoxCollider": {"size": [6, 0.9, 6]}},
        "Step": {"position": [11, 0.15, 7.6], "BoxCollider": {"size": [3, 0.3, 0.8]}},
        "Step 2": {"position": [11, 0.45, 7.8], "BoxCollider": {"size": [3, 0.3, 0.4]}}}})");
};

TEST_F(Navigation, FindsNearestPointsAndPaths) {
    // The trigger zone leaves no hole in the mesh.
    EXPECT_LT(Distance(NavMesh::SamplePosition({0, 0, -10}, 1).value(), {0, 0, -10}), 0.06f);
    // The walkable area ends about half a metre inside the floor's edge, at 14.5. That is 5.5 m
    // from the query, within a range of 6 but not of 5.
    EXPECT_NEAR(NavMesh::SamplePosition({20, 0, 0}, 6).value().x, 14.5f, 0.2f);
    EXPECT_FALSE(NavMesh::SamplePosition({20, 0, 0}, 5));
    EXPECT_GT(Distance(NavMesh::SamplePosition({-8, 0, 0}, 2).value(), {-8, 0, 0}), 0.8f);

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -3}, {0, 0, 3}, path));
    EXPECT_TRUE(path.isComplete);
    ASSERT_GE(path.corners.size(), 4);
    // The path goes round the nearer left end of the wall, and its corner keeps clear of the edge
    // at -3.
    EXPECT_LT(std::ranges::min(path.corners, {}, [](Vec3 corner) { return corner.x; }).x, -3.3f);

    // The goal on the tower exists but cannot be reached. The call still succeeds with a partial
    // path, which ends on the ground.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, 3}, {-11, 1.2f, 11}, path));
    EXPECT_FALSE(path.isComplete);
    EXPECT_LT(path.corners.back().y, 0.1f);
    // A goal far from the mesh is a failure, and it also clears the corners left from the query
    // before.
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 3}, {50, 0, 0}, path));
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(Navigation, AnAgentWalksRoundAWallAndUpStepsToItsGoal) {
    Follower& follower = AddFollower({0, 0, -3});
    // The goals lead round the wall, up the steps, down again and round the pillar. No leg is a
    // straight line, so the remaining distance has to exceed the direct one.
    for (const Vec3 goal : {Vec3(0, 0, 3), Vec3(12, 0.9f, 12), Vec3(-8, 0, -2), Vec3(-8, 0, 2)}) {
        ASSERT_TRUE(follower.agent->SetDestination(goal));
        const float length = follower.agent->RemainingDistance();
        EXPECT_GT(length, Distance(follower.Owner().Position(), goal));
        // The limit is the time the path takes at full speed plus one second, so an agent that
        // dawdles or gets stuck fails. The half second afterwards shows that it stays.
        ASSERT_TRUE(app.RunUntil([&] { return follower.IsAt(goal); }, 1 + length / follower.agent->speed));
        app.Run(0.5);
        EXPECT_TRUE(follower.IsAt(goal));
        EXPECT_EQ(follower.agent->Velocity(), Vec3(0));
    }
}

TEST_F(Navigation, AnAgentOnlyAdvisesAndPlansOnFromWhereItsObjectIs) {
    // This object has no motor, so nothing carries out the agent's advice.
    SceneObject& object = app.Spawn(R"({"position": [0, 0, -8], "NavMeshAgent": {"stoppingDistance": 2}})");
    NavMeshAgent& agent = object.Require<NavMeshAgent>();
    // Refused because the agent has not been warped onto the mesh yet.
    EXPECT_FALSE(agent.SetDestination({6, 0, -8}));
    ASSERT_TRUE(agent.Warp(object.Position()));
    ASSERT_TRUE(agent.SetDestination({0, 0, -3}));
    // Neither refused goal may disturb the one already set: the velocity below still points at z =
    // -3.
    EXPECT_FALSE(agent.SetDestination({NAN, 0, 0}));
    EXPECT_FALSE(agent.SetDestination({40, 0, 0}));
    app.Run(1);
    EXPECT_EQ(object.Position(), Vec3(0, 0, -8));
    EXPECT_LT(Distance(agent.Velocity(), {0, 0, 3.5f}), 0.01f);

    // The object is now behind the wall. The goal is 5 m away in a straight line, but the way
    // round is longer than 9 m, so the agent must have planned afresh from here.
    object.SetPosition({0, 0, 2});
    app.Run(0.5);
    EXPECT_GT(agent.RemainingDistance(), 9);
    agent.isStopped = true;
    app.Run(0.5);
    EXPECT_EQ(agent.Velocity(), Vec3(0));

    agent.isStopped = false;
    // From here the goal is 1.9 m away, inside the stopping distance of 2, so the agent asks for
    // no movement.
    object.SetPosition({0, 0, -4.9f});
    app.Run(0.5);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
}

TEST_F(Navigation, AgentsPassEachOtherWithoutBumping) {
    // Two agents meet head on along one line, while the third has to get past one that stands in
    // its way.
    Follower &east = AddFollower({-6, 0, -8}), &west = AddFollower({6, 0, -8}), &hurried = AddFollower({-6, 0, 4});
    AddFollower({0, 0, 4});
    east.agent->SetDestination({6, 0, -8});
    west.agent->SetDestination({-6, 0, -8});
    hurried.agent->SetDestination({6, 0, 4});
    // Covering 12 m at 3.5 m/s takes about 3.4 s, which leaves roughly a second for swerving.
    app.Run(4.5);
    EXPECT_TRUE(east.IsAt({6, 0, -8}) && west.IsAt({-6, 0, -8}) && hurried.IsAt({6, 0, 4}));
    EXPECT_EQ(east.bumps + west.bumps, 0);
    EXPECT_EQ(hurried.bumps, 0);
}

TEST_F(Navigation, AnAgentWalksStraightUpToTheOneWhoIsItsGoal) {
    Follower& chaser = AddFollower({-6, 0, -8});
    AddFollower({0, 0, -8});
    chaser.agent->stoppingDistance = 1;
    chaser.agent->SetDestination({0, 0, -8});
    // Stopping 1 m short leaves 5 m, or about 1.4 s of walking. The limit of 1.7 s and the narrow
    // band around z = -8 rule out a detour around the one who stands on the goal.
    ASSERT_TRUE(app.RunUntil([&] { return chaser.IsAt({0, 0, -8}, 1); }, 1.7));
    EXPECT_NEAR(chaser.Owner().Position().z, -8, 0.15f);
}

TEST_F(Navigation, DataGoesWhenItIsRemovedOrItsOwnerIsDestroyed) {
    const NavMeshData data = NavMeshData::Bake(map);
    // Destroying the yard must come last, since the data is added with the yard as owner in each
    // round. The data itself is baked once beforehand.
    const std::function<void()> removals[] = {NavMesh::RemoveAllData, [&] { map.Destroy(); }};
    NavMeshAgent& agent = *AddFollower({0, 0, -3}).agent;
    for (const auto& remove : removals) {
        // Clears the fixture's own data as well, so that one set is loaded when the removal is
        // tried.
        NavMesh::RemoveAllData();
        NavMesh::AddData(data, map);
        ASSERT_TRUE(agent.Warp({0, 0, -3}) && agent.SetDestination({0, 0, 3}));
        remove();
        app.Frames(2);
        EXPECT_FALSE(agent.IsOnNavMesh() || agent.HasPath() || NavMesh::SamplePosition(Vec3(0), 9));
    }
}

TEST_F(Navigation, RefusesDamagedDataAndMapsWithoutGround) {
    std::string bytes = NavMeshData::Bake(map).ToBytes();
    const auto load = [](std::string_view file) { return ErrorOf([&] { NavMeshData::FromBytes(file, "yard.nav"); }); };
    EXPECT_THAT(load(""), HasSubstr("yard.nav"));
    // Damage is tried as an empty file, a cut-off one and a single flipped bit. Each must end in
    // an error that names the file.
    EXPECT_THAT(load(bytes.substr(0, 200)), HasSubstr("yard.nav"));
    bytes[40] ^= 1;
    EXPECT_THAT(load(bytes), HasSubstr("yard.nav"));
    // The zone holds nothing but a trigger, so there is no solid ground to bake. The pillar is
    // solid, but its rounded top offers no place to stand.
    EXPECT_THAT(ErrorOf([&] { NavMeshData::Bake(*map.Find("Zone")); }), HasSubstr("no solid colliders"));
    EXPECT_THAT(ErrorOf([&] { NavMeshData::Bake(*map.Find("Pillar")); }), HasSubstr("nowhere to walk"));
}

}  // namespace
}  // namespace Engine
