#pragma once

#include <vector>

#include "combat/levels/EnemyProgress.h"
#include "framework/core/Prelude.h"

namespace MCharacterController {
class MAIController;
}

namespace GamePlays::VeltrixFighter {

class LevelStage;

/// A group of enemies that wake together.
class LevelSubStage : public Component {
public:
    static void Describe(Type<LevelSubStage>& type);
    /// A group that lists no enemies has those among its descendants.
    void OnLoaded();

    /// Resets the enemies, hides them and counts their hit points.
    void Initialized(LevelStage& owner);
    /// Shows the enemies without waking them.
    void Preview();
    void TryActiveSubStage(float stagePercent);
    void ActiveSubStage();
    void OnChangeHpEvent(float hp);
    void Clear();

    bool IsActive() const { return isActive; }
    const EnemyProgress& Progress() const { return progress; }

    /// The stage's progress at which the group wakes.
    float activePercent = 0;
    Vec2 activePercentClamp{0, 1};
    std::vector<Ref<MCharacterController::MAIController>> mAIControllers;

private:
    Ref<LevelStage> levelStage;
    bool isActive = false;
    EnemyProgress progress;
};

}  // namespace GamePlays::VeltrixFighter
