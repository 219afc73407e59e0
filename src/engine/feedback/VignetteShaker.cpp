/*
 * Runs a task that writes the vignette's intensity once a frame along a curve, on unscaled time,
 * and puts it back to rest at the end.
 */
#include "engine/feedback/VignetteShaker.h"

#include "engine/core/Time.h"
#include "engine/data/Type.h"
#include "engine/render/PostVolume.h"

namespace Engine {

void VignetteShaker::Describe(Type<VignetteShaker>& type) {
    type.Field("shape", &VignetteShaker::shape)
        .Field("remapIntensityZero", &VignetteShaker::remapIntensityZero)
        .Field("remapIntensityOne", &VignetteShaker::remapIntensityOne);
}

void VignetteShaker::Shake(float seconds, float strength, std::optional<float> peak) {
    // Two runs at once would both write the intensity, so the older one ends first.
    shaking.Cancel();
    shaking = Start(Run(seconds, strength, peak));
}

Task<> VignetteShaker::Run(float seconds, float strength, std::optional<float> peak) {
    const Ref<Vignette> vignette = Owner().Require<PostVolume>().FindVignette();
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        const float swell = shape.Evaluate(elapsed / seconds) * strength;
        vignette->intensity = std::lerp(remapIntensityZero, peak.value_or(remapIntensityOne), swell);
        co_await NextFrame();
    }
    // The last step of the loop falls short of the curve's end, so the resting value is set
    // outright. With `seconds` at 0 this is all that happens.
    vignette->intensity = remapIntensityZero;
}

}  // namespace Engine
