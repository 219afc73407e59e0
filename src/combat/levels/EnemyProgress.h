#pragma once

namespace GamePlays::VeltrixFighter {

/// The share of some enemies' hit points that has been taken. Those that are still asleep count too.
struct EnemyProgress {
    /// Counts in a part, when the level is created.
    void Include(float partHp, float partCurrentHp) {
        enemiesHp += partHp;
        currentEnemiesHp += partCurrentHp;
    }

    /// A pass starts from the full hit points, and then deducts each part's loss in turn.
    void BeginPass() { currentEnemiesHp = enemiesHp; }
    void Deduct(float partHp, float partCurrentHp) {
        currentEnemiesHp -= partHp - partCurrentHp;
        // Adding up and taking away again need not round to the same, and the last kill must still make it exactly 1.
        if (currentEnemiesHp < enemiesHp * 1e-6f) currentEnemiesHp = 0;
        currentPercent = enemiesHp > 0 ? 1 - currentEnemiesHp / enemiesHp : 1;
    }

    /// Forgives rounding: 1 - 180/300 falls just short of 0.4, and a group that missed its threshold would never wake.
    static bool Reaches(float percent, float threshold) { return percent >= threshold - 1e-6f; }

    float currentPercent = 0;
    float enemiesHp = 0;
    float currentEnemiesHp = 0;
};

}  // namespace GamePlays::VeltrixFighter
