#pragma once

#include "engine/render/Light.h"
#include "framework/core/Prelude.h"

namespace MySystem {

/// Moves the intensity of its object's light from one random value to the next.
class LightFlicker : public Component {
public:
    static void Describe(Type<LightFlicker>& type);

    float MinLightIntensity = 0.6f;
    float MaxLightIntensity = 1;
    /// Seconds from one value to the next.
    float AccelerateTime = 0.15f;

private:
    static constexpr float Tolerance = 0.0001f;

    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    float _targetIntensity = 1;
    float _lastIntensity = 1;
    float _timePassed = 0;
    Ref<Light> _lt;
};

}  // namespace MySystem
