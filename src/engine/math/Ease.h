#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

/// Maps 0..1 (clamped) to a progress that starts at 0 and ends at 1; the Back kinds overshoot on the way.
float Eased(Ease ease, float t);

}  // namespace Engine
