#pragma once

#include <mutex>

#include "framework/core/ASingleton.h"

namespace MySystem {

/// Owns the time scale for the game's pauses, and keeps the feedback effects' time manager in step with it. Without
/// the focus the game stands still, even through a reset or the end of a pause.
class TimeSpeedManager : public ASingleton<TimeSpeedManager> {
public:
    static void Describe(Type<TimeSpeedManager>& type);

    void Initialize() override;
    /// Back to 1, which also ends a pause.
    void ResetTimeScale();
    /// A second pause keeps the scale that the first one remembered.
    void PauseTimeScale(bool pause);
    bool IsPausing() const { return isPausing; }
    void SetupTimeScale(float speed);
    /// Divides the physics step by the present scale, unless that is 0.
    void SetupPhysicalDeltaTime();

private:
    void LateAwake() override { Initialize(); }
    void OnFocus(bool hasFocus) override;

    bool enablePauseOnFocus = true;
    /// The physics step, in seconds.
    float fixedDeltaTime_Default = 0.02f;

    bool isPausing = false;
    bool isUnfocused = false;
    /// What the game runs at while it has the focus.
    float currentTimeScale = 1;
    /// What the end of the pause restores.
    float prevTimeScale = 1;
    /// The physics step at scale 1.
    float fixedDeltaTime_Ratio = 0.02f;
    std::mutex changeObj;
};

}  // namespace MySystem
