/*
 * Plays a motion on a rectangle by writing its pose each frame. Play resets the clock, OnFrame
 * advances it and asks PoseAt for the pose, and onEnd is raised once a motion that does not loop
 * is over.
 */
#include "engine/ui/UiTween.h"

#include "engine/data/Type.h"

namespace Engine {

void UiMotion::Describe(Type<UiMotion>& type) {
    type.Field("from", &UiMotion::from)
        .Field("to", &UiMotion::to)
        .Field("seconds", &UiMotion::seconds)
        .Field("delay", &UiMotion::delay)
        .Field("ease", &UiMotion::ease)
        .Field("loop", &UiMotion::loop);
}

UiPose UiMotion::PoseAt(float elapsed) const {
    if (HasEnded(elapsed)) return to;
    // Stays 0 during the delay, and the lower bound avoids a division by zero.
    float progress = std::max(0.0f, elapsed - delay) / std::max(seconds, 1e-6f);
    if (loop == Loop::Repeat) progress = Repeat(progress, 1);
    // Runs up and back over two lengths: 0.5 and 1.5 both give 0.5, and 2 gives 0 again.
    if (loop == Loop::PingPong) progress = 1 - std::abs(Repeat(progress, 2) - 1);
    // Not clamped, since some eases overshoot.
    const float t = Eased(ease, progress);
    return {glm::mix(from.offset, to.offset, t), std::lerp(from.scale, to.scale, t), std::lerp(from.angle, to.angle, t),
            std::lerp(from.alpha, to.alpha, t)};
}

void UiTween::Describe(Type<UiTween>& type) {
    type.Base<UiMotion>()
        .Field("target", &UiTween::target)
        .Field("playOnEnable", &UiTween::playOnEnable)
        .Field("onEnd", &UiTween::onEnd)
        .Method("Play", &UiTween::Play);
}

void UiTween::OnEnable() {
    if (playOnEnable) Play();
}

void UiTween::Play() {
    if (!target) target = Owner().GetComponent<UiRect>();
    elapsed = 0;
    isPlaying = true;
    // Set at once, so that the start pose does not wait for the next frame.
    if (target) target->pose = from;
}

void UiTween::OnFrame() {
    if (!isPlaying) return;
    elapsed += Time::UnscaledDelta();
    if (target) target->pose = PoseAt(elapsed);
    isPlaying = !HasEnded(elapsed);
    // Raised after isPlaying is cleared, so a handler may call Play again.
    if (!isPlaying) onEnd.Raise();
}

void UiTween::OnDisable() {
    if (target) target->pose = {};
}

}  // namespace Engine
