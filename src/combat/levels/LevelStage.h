#pragma once

#include <vector>

#include "combat/levels/LevelSubStage.h"

namespace GamePlays::VeltrixFighter {

class LevelController;

/// A label for the level's author; the rules do not read it.
enum class LevelStageType { Normal, Boss, Bonus, Training };

/// A stretch of a level, which wakes its groups of enemies as they are worn down.
class LevelStage : public Component {
public:
    static void Describe(Type<LevelStage>& type);
    /// A stage that lists no groups has those among its descendants.
    void OnLoaded();

    void Initialized(LevelController& owner);
    void Preview();
    void TryActiveStage(float levelPercent);
    /// The first group wakes with the stage, whatever its threshold.
    void ActiveStage();
    /// Recomputes the progress, wakes the groups that it has reached, and tells the level.
    void UpdateStage();
    void Clear();

    Ref<LevelController> GetLevelController() const { return levelController; }
    SceneObject& Trans() const { return Owner(); }
    bool IsActiveStage() const { return isActiveStage; }
    const EnemyProgress& Progress() const { return progress; }

    LevelStageType levelStageType = LevelStageType::Normal;
    /// The progress of the whole level at which the stage wakes. The stages before it must hold at least that share of
    /// the hit points, or it never does.
    float activePercent = 0;
    Vec2 activePercentClamp{0, 1};
    std::vector<Ref<LevelSubStage>> levelSubStages;
    int stageIndex = 0;

private:
    Ref<LevelController> levelController;
    bool isActiveStage = false;
    EnemyProgress progress;
};

}  // namespace GamePlays::VeltrixFighter
