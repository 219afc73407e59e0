#pragma once

#include <optional>

#include "engine/math/Curve.h"
#include "engine/scene/Listed.h"

namespace Engine {

/// Swells the vignette of the `PostVolume` on its object and lets it ebb, when a `VignetteFeedback` plays.
class VignetteShaker : public Listed<VignetteShaker> {
public:
    static void Describe(Type<VignetteShaker>& type);

    /// Over real `seconds`. `peak` stands in for `remapIntensityOne`; `strength` scales either.
    void Shake(float seconds, float strength = 1, std::optional<float> peak = std::nullopt);

    /// 0..1 over the shake's time, 0..1.
    Curve shape{{0, 0}, {0.12f, 1}, {1, 0}};
    /// The vignette's intensity where the shape is 0, as it is between shakes, and where it is 1.
    float remapIntensityZero = 0;
    float remapIntensityOne = 0.5f;

private:
    Task<> Run(float seconds, float strength, std::optional<float> peak);

    Job shaking;
};

}  // namespace Engine
