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
    InElastic,
    OutElastic,
    InOutElastic,
};

/// Maps 0..1 (clamped) to a progress that starts at 0 and ends at 1; the Back kinds overshoot on
/// the way, and the Elastic kinds swing to and fro.
float Eased(Ease ease, float t);

}  // namespace Engine
