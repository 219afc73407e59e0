/*
 * Plays through the levels in index order without real fighting, by setting the enemies' hit
 * points directly. For each level it checks that the enemies can walk to the hero, that the
 * stages' wake thresholds can be met, and that no more than mostAwake enemies are awake together
 * before progress is complete.
 */
#include "combat/ai/MAIController.h"
#include "combat/levels/LevelController.h"
#include "combat/player/MPlayerController.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Templates.h"
#include "support/game/WholeGame.h"

namespace GamePlays::VeltrixFighter {
namespace {

using MCharacterController::MAIController;

constexpr size_t mostAwake = 8;

std::vector<Ref<MAIController>> Awake(LevelController& level) {
    auto enemies = level.Owner().GetComponentsInChildren<MAIController>();
    std::erase_if(enemies, [](const auto& enemy) { return !enemy->control_Active || enemy->IsDead(); });
    return enemies;
}

/// Whether it comes down on the navigation mesh, at a place that has a path to the hero.
bool CanReach(const SceneObject& enemy, Vec3 hero) {
    // The ray starts one unit above the enemy, so it also finds the floor under one that stands
    // exactly on it.
    const auto floor =
        Physics::Raycast(enemy.Position() + Axis::up, -Axis::up, 30, LayerMask::Of({"Default", "Barrier", "Fence"}));
    NavMeshPath path;
    return floor && NavMesh::SamplePosition(floor->point, 0.3f) && NavMesh::CalculatePath(floor->point, hero, path) &&
           path.isComplete;
}

/// The worst case for crowding: nobody falls until all who can be woken have one hit point left.
size_t MostAwakeOnTheWayToTheEnd(LevelController& level) {
    size_t most = 0;
    // The awake are gathered anew after each change, so enemies woken by it count at once. With
    // three awake at 5 hit points, three turns bring them to 1, and only the fourth fells one,
    // unless more have woken.
    for (std::vector<Ref<MAIController>> awake; !(awake = Awake(level)).empty();) {
        most = std::max(most, awake.size());
        const auto healthy = std::ranges::find_if(awake, [](const auto& enemy) { return enemy->CurrentHp() > 1; });
        healthy != awake.end() ? (*healthy)->ChangeHp(1) : awake.front()->ChangeHp(0);
    }
    return most;
}

TEST(ShippedLevels, CanBeFinishedWithEightAwakeAtMost) {
    WholeGame game;
    game.Launch();
    auto& mode = game.Mode();
    int index = 0;
    for (; mode.IsAvailableLevelIndex(index); ++index) {
        SCOPED_TRACE(fmt::format("level {}", index));
        mode.RemoveLevel();
        ASSERT_TRUE(mode.CreateLevel(index));
        game.Run(0.2);
        LevelController& level = *mode.levelController;
        EXPECT_FALSE(mode.playerController->Target()) << "nobody is outlined on the home menu";
        for (const auto& enemy : level.Owner().GetComponentsInChildren<MAIController>(Inactive::Include)) {
            EXPECT_TRUE(CanReach(enemy->Owner(), mode.playerController->Owner().Position())) << enemy->Owner().Path();
        }

        float hpBefore = 0;
        for (const Ref<LevelStage>& stage : level.LevelStages()) {
            // A stage can only count on the hit points of the stages before it. With stages of 100
            // and 300, the first may ask for 0 at most and the second for 100 / 400 = 0.25.
            EXPECT_LE(stage->activePercent, hpBefore / level.Progress().enemiesHp)
                << stage->Owner().Name() << " never wakes";
            hpBefore += stage->Progress().enemiesHp;
        }
        level.UpdateStage();
        EXPECT_LE(MostAwakeOnTheWayToTheEnd(level), mostAwake);
        // The count also stops when the awake have fallen and nobody else woke, so full progress
        // shows that none were left asleep.
        EXPECT_EQ(level.Progress().currentPercent, 1);
    }
    EXPECT_FALSE(HasTemplate(fmt::format("levels/{}", index))) << "totalLevel leaves a level out";
}

}  // namespace
}  // namespace GamePlays::VeltrixFighter
