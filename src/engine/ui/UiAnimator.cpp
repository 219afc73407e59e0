/*
 * Plays one motion at a time on the owner's UiRect in unscaled time. SetTrigger copies the motion
 * and restarts the clock, OnFrame shows the pose for the time passed, and disabling restores the
 * default pose.
 */
#include "engine/ui/UiAnimator.h"

#include <utility>

#include "engine/data/Type.h"

namespace Engine {

void UiAnimator::Describe(Type<UiAnimator>& type) {
    type.Field("states", &UiAnimator::states).Field("onStateEnd", &UiAnimator::onStateEnd);
}

void UiAnimator::SetTrigger(std::string_view trigger) {
    state = trigger;
    const UiMotion* found = states.Find(state);
    motion = found ? *found : UiMotion{.seconds = 0};
    elapsed = 0;
    Show(motion.from);
}

void UiAnimator::ResetTrigger(std::string_view trigger) {
    if (state == trigger) state.clear();
}

void UiAnimator::OnFrame() {
    if (state.empty()) return;
    elapsed += Time::UnscaledDelta();
    Show(motion.PoseAt(elapsed));
    // The state is cleared before the listeners run, so a trigger that one of them sets survives.
    if (motion.HasEnded(elapsed)) onStateEnd.Raise(std::exchange(state, {}));
}

void UiAnimator::OnDisable() {
    state.clear();
    Show({});
}

void UiAnimator::Show(const UiPose& pose) const {
    if (const auto rect = Owner().GetComponent<UiRect>()) rect->pose = pose;
}

}  // namespace Engine
