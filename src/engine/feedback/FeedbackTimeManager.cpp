#include "engine/feedback/FeedbackTimeManager.h"

#include "engine/core/Time.h"

namespace Engine {

Ref<FeedbackTimeManager> FeedbackTimeManager::Current() {
    return All().empty() ? nullptr : All().front();
}

void FeedbackTimeManager::SlowDown(float speed, float seconds) {
    running.push_back({speed, seconds});
}

void FeedbackTimeManager::Reset() {
    running.clear();
    isFrozen = false;
    Time::SetSlowMotion(1);
}

void FeedbackTimeManager::OnDisable() {
    Listed::OnDisable();
    Reset();
}

void FeedbackTimeManager::OnAfterFrame() {
    if (running.empty() || isFrozen) return;
    std::erase_if(running, [](const SlowMotion& motion) { return motion.secondsLeft <= 0; });
    float slowest = 1;
    for (SlowMotion& motion : running) {
        slowest = std::min(slowest, motion.speed);
        motion.secondsLeft -= Time::UnscaledDelta();
    }
    Time::SetSlowMotion(slowest);
}

}  // namespace Engine
