/*
 * Sets the engine's time scale for pauses, speed changes and loss of focus, and derives the
 * physics step from it. The wanted scale is kept apart from the engine's, so that a return of
 * focus can restore it.
 */
#include "framework/runtime/TimeSpeedManager.h"

#include "engine/feedback/FeedbackTimeManager.h"

namespace MySystem {

namespace {

void SetScaleWithFeedback(float scale) {
    Time::SetScale(scale);
    if (const auto feedback = FeedbackTimeManager::Current()) feedback->SetNormalTimeScale(scale);
}

// A scale of 0, as when the focus returns during a pause, skips the feedback manager's `Unfreeze`.
void Unfreeze(float scale) {
    Time::SetScale(scale);
    if (const auto feedback = FeedbackTimeManager::Current(); feedback && scale != 0) feedback->Unfreeze();
}

}  // namespace

void TimeSpeedManager::Describe(Type<TimeSpeedManager>& type) {
    type.Field("enablePauseOnFocus", &TimeSpeedManager::enablePauseOnFocus)
        .Field("fixedDeltaTime_Default", &TimeSpeedManager::fixedDeltaTime_Default);
}

void TimeSpeedManager::Initialize() {
    ResetTimeScale();
    Time::SetStep(fixedDeltaTime_Default);
    // Keeps the configured step, because `SetupPhysicalDeltaTime` overwrites
    // `fixedDeltaTime_Default`.
    fixedDeltaTime_Ratio = fixedDeltaTime_Default;
    isInitialized = true;
}

void TimeSpeedManager::ResetTimeScale() {
    const std::lock_guard lock(changeObj);
    isPausing = false;
    currentTimeScale = prevTimeScale = 1;
    Time::SetScale(1);
    if (const auto feedback = FeedbackTimeManager::Current()) feedback->Reset();
    // Only the engine goes back to 0 here; `currentTimeScale` stays 1 for `OnFocus` to restore.
    if (isUnfocused) SetScaleWithFeedback(0);
}

void TimeSpeedManager::PauseTimeScale(bool pause) {
    if (pause) {
        // Without the focus the engine's scale is 0, and a pause that remembered that would never end.
        if (!isPausing) prevTimeScale = isUnfocused ? currentTimeScale : Time::Scale();
        currentTimeScale = 0;
        SetScaleWithFeedback(0);
    } else if (isPausing) {
        // Paused at scale 2, `prevTimeScale` holds 2 through any repeated pause, and 2 comes back
        // here.
        currentTimeScale = prevTimeScale;
        if (!isUnfocused) Unfreeze(currentTimeScale);
    }
    isPausing = pause;
}

void TimeSpeedManager::SetupTimeScale(float speed) {
    const std::lock_guard lock(changeObj);
    prevTimeScale = isPausing ? speed : Time::Scale();
    currentTimeScale = speed;
    isPausing ? Time::SetScale(speed) : SetScaleWithFeedback(speed);
}

void TimeSpeedManager::SetupPhysicalDeltaTime() {
    const std::lock_guard lock(changeObj);
    if (currentTimeScale == 0) return;
    // Starting from the step at scale 1 keeps repeated calls from compounding: at scale 2, 0.02
    // gives 0.01 every time.
    fixedDeltaTime_Default = fixedDeltaTime_Ratio / currentTimeScale;
    Time::SetStep(fixedDeltaTime_Default);
}

void TimeSpeedManager::OnFocus(bool hasFocus) {
    if (!isInitialized || !enablePauseOnFocus) return;
    isUnfocused = !hasFocus;
    hasFocus ? Unfreeze(currentTimeScale) : SetScaleWithFeedback(0);
}

}  // namespace MySystem
