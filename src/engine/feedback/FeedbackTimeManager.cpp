#include "engine/feedback/FeedbackTimeManager.h"

#include <algorithm>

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
    // The frame that has ended was slowed by those that had begun before it; the others begin with the next.
    for (SlowMotion& motion : running) {
        if (motion.hasBegun) motion.secondsLeft -= Time::UnscaledDelta();
        motion.hasBegun = true;
    }
    std::erase_if(running, [](const SlowMotion& motion) { return motion.secondsLeft <= 0; });
    const auto slowest = std::ranges::min_element(running, {}, &SlowMotion::speed);
    slowest == running.end() ? Time::SetSlowMotion(1) : Time::SetSlowMotion(slowest->speed, slowest->secondsLeft);
}

}  // namespace Engine
