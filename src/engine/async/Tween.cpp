/*
 * Moves a value from one number to another in a job that wakes once a frame, and builds the scale
 * effects on that by running 0 to 1 and turning it into a scale.
 */
#include "engine/async/Tween.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

Task<> Run(float from, float to, Tween tween, std::function<void(float)> apply) {
    const double start = Time::Now(tween.clock) + tween.delay;
    while (true) {
        co_await NextFrame();
        const auto elapsed = static_cast<float>(Time::Now(tween.clock) - start);
        // Tested before the division below, so a duration of 0 never reaches it. During a delay
        // `elapsed` is negative and nothing is applied.
        if (elapsed >= tween.duration - 1e-6f) break;
        if (elapsed >= 0) apply(std::lerp(from, to, Eased(tween.ease, elapsed / tween.duration)));
    }
    apply(to);
    if (tween.onComplete) tween.onComplete();
}

}  // namespace

Job TweenValue(const Object& owner, float from, float to, Tween tween, std::function<void(float)> apply) {
    return StartTask(owner, Run(from, to, std::move(tween), std::move(apply)));
}

Job TweenScale(SceneObject& target, Vec3 to, Tween tween) {
    return TweenValue(target, 0, 1, std::move(tween), [&target, from = target.LocalScale(), to](float t) {
        target.SetLocalScale(glm::mix(from, to, t));
    });
}

Job PunchScale(SceneObject& target, Vec3 punch, int swings, Tween tween, float elasticity) {
    tween.ease = Ease::Linear;
    return TweenValue(target, 0, 1, std::move(tween),
                      [&target, rest = target.LocalScale(), punch, swings, elasticity](float t) {
                          // With 2 swings, t = 0.25 gives 0.75 of the punch and t = 0.75 gives
                          // -0.25, which an elasticity of 0.5 halves to -0.125. At t = 1 the last
                          // factor is 0.
                          const float swing = std::sin(t * pi * static_cast<float>(std::max(swings, 1))) * (1 - t);
                          target.SetLocalScale(rest + punch * (swing < 0 ? swing * elasticity : swing));
                      });
}

}  // namespace Engine
