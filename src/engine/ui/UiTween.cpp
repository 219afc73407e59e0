#include "engine/ui/UiTween.h"

#include "engine/data/Type.h"

namespace Engine {

void UiTween::Describe(Type<UiTween>& type) {
    type.Field("target", &UiTween::target)
        .Field("from", &UiTween::from)
        .Field("to", &UiTween::to)
        .Field("seconds", &UiTween::seconds)
        .Field("delay", &UiTween::delay)
        .Field("ease", &UiTween::ease)
        .Field("loop", &UiTween::loop)
        .Field("onEnd", &UiTween::onEnd);
}

void UiTween::OnEnable() {
    if (!target) target = Owner().GetComponent<UiRect>();
    elapsed = 0;
    isPlaying = true;
    Show(0);
}

void UiTween::OnFrame() {
    if (!isPlaying) return;
    elapsed += Time::UnscaledDelta();
    const float laps = std::max(0.0f, elapsed - delay) / std::max(seconds, 1e-6f);
    switch (loop) {
        case Loop::Repeat: return Show(Repeat(laps, 1));
        case Loop::PingPong: return Show(1 - std::abs(Repeat(laps, 2) - 1));
        case Loop::Once:
            Show(laps);
            isPlaying = laps < 1;
            if (!isPlaying) onEnd.Raise();
    }
}

void UiTween::OnDisable() {
    if (target) target->pose = {};
}

void UiTween::Show(float progress) {
    if (!target) return;
    // Not clamped, since some eases overshoot.
    const float t = Eased(ease, progress);
    target->pose = {glm::mix(from.offset, to.offset, t), std::lerp(from.scale, to.scale, t),
                    std::lerp(from.angle, to.angle, t), std::lerp(from.alpha, to.alpha, t)};
}

}  // namespace Engine
