#pragma once

#include <functional>

#include "engine/async/Job.h"
#include "engine/math/Ease.h"
#include "engine/math/Math.h"

namespace Engine {

class SceneObject;

struct Tween {
    float duration = 0.25f;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Scaled;
    float delay = 0;
    /// Not called for a tween that is cancelled.
    std::function<void()> onComplete;
};

/// Calls `apply` with the eased value once a frame, from the next frame on, and lastly with exactly `to`.
/// A fade is this with an alpha or a volume.
Job TweenValue(const Object& owner, float from, float to, Tween tween, std::function<void(float)> apply);
Job TweenScale(SceneObject& target, Vec3 to, Tween tween);
/// Swings the scale by `punch` about what it is now, `swings` times and ever less, and ends where it began.
/// `elasticity` scales the swings back past that.
Job PunchScale(SceneObject& target, Vec3 punch, int swings, Tween tween, float elasticity = 1);

}  // namespace Engine
