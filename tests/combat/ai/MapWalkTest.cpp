/*
 * Sends a small and a large enemy to random reachable points on each map and fails if a walk does
 * not end in time. Every pairing of map and enemy gets its own app, and each walk starts where the
 * previous one ended. The furthest z reached also has to pass 40, so a map whose far end no path
 * enters fails even if all walks succeed.
 */
#include "combat/character/MCharacter.h"
#include "combat/pathfinding/MCharacterPathfinding.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Templates.h"
#include "support/TestApp.h"

namespace MCharacterController {
namespace {

/// The mesh is baked for one size of walker and knows nothing of root motion, so only walking shows that it holds.
TEST(ShippedMaps, TheSmallestAndTheLargestEnemyGetWhereverAPathLeads) {
    for (const char* name : {"rooftops", "docks", "plaza"}) {
        for (const char* kind : {"thug", "gorvald"}) {
            TestApp app;
            app.Spawn(R"({"MCharacterManager": {}})");
            SceneObject& map = Instantiate(fmt::format("maps/{}", name));
            NavMesh::AddData(*Assets::Load<NavMeshData>(fmt::format("navigation/{}.nav", name)), map);
            SceneObject& walker = app.Spawn(
                fmt::format(R"({{"template": "characters/{}", "MAIController": {{"behaviours": []}}}})", kind));
            walker.SetPosition(map.Find("Spawn")->Position());
            app.Frames();
            MCharacterPathfinding& search = *walker.Require<MCharacter>().Pathfinding();

            int walks = 0;
            float furthest = 0;
            for (int attempt = 0; attempt < 1000 && walks < 50; ++attempt) {
                const auto goal =
                    NavMesh::SamplePosition(Vec3(0, 0, 20) + Random::InsideUnitSphere() * Vec3(25, 2, 40), 3);
                NavMeshPath path;
                // Unreachable goals do not count as walks; the 1000 attempts keep the loop finite
                // when few goals qualify.
                if (!goal || !NavMesh::CalculatePath(walker.Position(), *goal, path) || !path.isComplete) continue;
                ++walks;
                ASSERT_TRUE(search.SetDestinationTarget(*goal));
                const bool arrived =
                    app.RunUntil([&] { return !search.isPathfinding; }, 3 + search.destinationDistance);
                const Vec3 at = walker.Position();
                furthest = std::max(furthest, at.z);
                EXPECT_TRUE(arrived) << fmt::format("{} is stuck on {} at {:.2f} {:.2f} {:.2f}", kind, name, at.x, at.y,
                                                    at.z);
            }
            EXPECT_GT(furthest, 40) << "the last area of " << name << " is cut off";
        }
    }
}

}  // namespace
}  // namespace MCharacterController
