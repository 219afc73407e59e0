#include "elements/scene/LightFlicker.h"

#include "engine/math/Random.h"

namespace MySystem {
namespace {

/// Apart from the game's chance, so that adding a lamp to a map does not change a fight.
struct FlickerChance : RandomGenerator {};

}  // namespace

void LightFlicker::Describe(Type<LightFlicker>& type) {
    type.Field("MinLightIntensity", &LightFlicker::MinLightIntensity)
        .Field("MaxLightIntensity", &LightFlicker::MaxLightIntensity)
        .Field("AccelerateTime", &LightFlicker::AccelerateTime);
}

void LightFlicker::OnFirstFrame() {
    _lt = Owner().Require<Light>();
    _lastIntensity = _lt->intensity;
    OnPhysicsStep();
}

void LightFlicker::OnPhysicsStep() {
    _timePassed += Time::Delta();
    _lt->intensity = Lerp(_lastIntensity, _targetIntensity, AccelerateTime > 0 ? _timePassed / AccelerateTime : 1);
    if (std::abs(_lt->intensity - _targetIntensity) >= Tolerance) return;
    _lastIntensity = _lt->intensity;
    _targetIntensity = AppLocal<FlickerChance>().Range(MinLightIntensity, MaxLightIntensity);
    _timePassed = 0;
}

}  // namespace MySystem
