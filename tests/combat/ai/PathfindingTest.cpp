/*
 * Lets one character walk the yard and checks where it ends up and which events it raises. The
 * fixture records both path events as words in heard, so one comparison covers their order, their
 * number and whether the goal was reached. Tests start a search, advance app, often through
 * RunsOut, and then read heard or the distance left.
 */
#include "Yard.h"
#include "combat/pathfinding/MCharacterPathfinding_Navigation.h"

namespace MCharacterController {
namespace {

using testing::ElementsAre;

class Pathfinding : public Yard {
protected:
    // The members below, and the app and map of the base, are initialised before this body runs,
    // so search is already bound when the listeners are added.
    Pathfinding() {
        search.OnReachDestinationEvent.Add([this] { heard.emplace_back("reached"); });
        search.OnStopPathfindingEvent.Add(
            [this](bool reached) { heard.emplace_back(reached ? "stopped there" : "stopped short"); });
    }
    // True means only that the search ended within 15 s, whether or not it arrived; callers check
    // heard or the distance as well.
    bool RunsOut() {
        return app.RunUntil([&] { return !search.isPathfinding; }, 15);
    }
    float DistanceTo(Vec3 place) const { return Distance(walker.Owner().Position(), place); }

    MCharacter& walker = Add({0, 0, 4}, R"("MCharacter": {}, "NavMeshAgent": {"speed": 2},
        "MCharacterPathfinding_Navigation": {"stopDistance": 0.5, "updateRepathAC": [[0, 0], [1, 1]], "updateRepathMaxDistance": 10})");
    MCharacterPathfinding& search = *walker.Pathfinding();
    NavMeshAgent& agent = walker.Owner().Require<NavMeshAgent>();
    std::vector<std::string> heard;
};

TEST_F(Pathfinding, WalksRoundTheWallByRootMotionInBothMovementTypes) {
    // The wall covers x from -3 to 3 at z = 8, so the straight line is blocked both ways. The type
    // switches after the first leg, which makes the return trip test the other one.
    for (const Vec3 goal : {Vec3(0, 0, 12), Vec3(0, 0, 4)}) {
        ASSERT_TRUE(search.SetDestinationTarget(goal));
        ASSERT_TRUE(RunsOut());
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("reached", "stopped there"));
        app.Run(1);
        // The stop distance of 0.5 plus a small margin for coming to a halt.
        EXPECT_LT(DistanceTo(goal), 0.6f);
        EXPECT_FALSE(walker.IsMoving());
        EXPECT_EQ(walker.input_Speed, 0);
        walker.SwitchMovementType();
    }
}

TEST_F(Pathfinding, TheAgentsSpeedIsTheStickAndThenTheSprint) {
    search.SetDestinationTarget({0, 0, -14});
    // Speed up to 1 goes to the stick and the rest to the sprint: 0.5 gives 0.5 and 0, while 3
    // gives 1 and 2.
    for (const auto& [speed, stick, sprint] : {std::array{0.5f, 0.5f, 0.f}, std::array{3.f, 1.f, 2.f}}) {
        agent.speed = speed;
        app.Run(0.5);
        EXPECT_NEAR(walker.cal_Movement.y, stick, 0.01f);
        EXPECT_NEAR(walker.input_Speed, sprint, 0.01f);
    }
}

TEST_F(Pathfinding, PlansAgainLessOftenFromAfar) {
    // Without control the walker stays 5 m from its goal, half of updateRepathMaxDistance, so the
    // interval stays constant while it is measured.
    walker.ActiveControl(false);
    search.SetDestinationTarget({5, 0, 4});
    const double planned = search.lastUpdateRepathTime;
    ASSERT_TRUE(app.RunUntil([&] { return search.lastUpdateRepathTime > planned; }));
    EXPECT_NEAR(search.lastUpdateRepathTime - planned, 5.5, 0.05);
}

TEST_F(Pathfinding, FollowsAnObjectAndGoesOnToWhereItWasLastSeen) {
    SceneObject& quarry = app.Spawn(R"({"position": [10, 0, 4]})");
    ASSERT_TRUE(search.SetFollowTarget(quarry));
    // The quarry moves to the opposite side, so arriving there proves that the path was planned
    // again before the quarry was destroyed. At about 10 m and speed 2 the walker is still under
    // way by then.
    quarry.SetPosition({-6, 0, -4});
    app.Run(1.5);
    quarry.Destroy();
    app.Frames(2);
    EXPECT_FALSE(search.isFollowing);
    ASSERT_TRUE(RunsOut());
    EXPECT_LT(DistanceTo({-6, 0, -4}), 0.6f);
}

TEST_F(Pathfinding, GetsWithinReachOfSomeoneWhoStandsBesideTheMesh) {
    search.SetStopDistance(1);
    // The wall's face is at z = 7.5, only 5 cm behind this spot, and the mesh keeps its distance
    // from walls. The wider stop distance makes up for the gap.
    search.SetFollowTarget(app.Spawn(R"({"position": [0, 0, 7.45]})"));
    ASSERT_TRUE(RunsOut());
    EXPECT_THAT(heard, ElementsAre("reached", "stopped there"));
}

TEST_F(Pathfinding, AHandADeathOrADisabledAgentEndsItShort) {
    const std::function<void()> interruptions[] = {[&] {
                                                       walker.input_Movement = {0, 1};
                                                   },
                                                   [&] { walker.ChangeHp(0); }, [&] { agent.SetEnabled(false); }};
    for (const auto& interrupt : interruptions) {
        // Revives the walker after the round that killed it and clears what the last interruption
        // left.
        walker.ResetCharacter();
        ASSERT_TRUE(search.SetDestinationTarget({0, 0, -14}));
        app.Run(0.3);
        EXPECT_TRUE(walker.IsMoving());
        interrupt();
        app.Frames(2);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("stopped short"));
        EXPECT_FALSE(agent.HasPath());
        // A living walker has its agent on again within two frames, even after the round that
        // switched it off; a dead one has it off.
        EXPECT_EQ(agent.IsEnabled(), !walker.IsDead());
    }
}

TEST_F(Pathfinding, ARefusedDestinationIsNeverReportedAsReached) {
    search.SetDestinationTarget({0, 0, 3});
    // The refusal replaces the goal 1 m away without ending the search: two seconds later it is
    // still pathfinding, the walker has not moved, and nothing has been reported.
    EXPECT_FALSE(search.SetDestinationTarget({90, 0, 0}));
    app.Run(2);
    EXPECT_TRUE(search.isPathfinding);
    EXPECT_LT(DistanceTo({0, 0, 4}), 0.01f);

    NavMesh::RemoveAllData();
    search.StopPathfinding();
    EXPECT_THAT(heard, ElementsAre("stopped short"));
    EXPECT_FALSE(search.SetDestinationTarget({0, 0, 3}) || search.SetFollowTarget(map) || search.isPathfinding);
}

}  // namespace
}  // namespace MCharacterController
