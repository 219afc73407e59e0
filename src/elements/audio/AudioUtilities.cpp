/*
 * Holds the volume maths, the random source and the timed fade loop for sound; the fade leaves
 * what each step does to its callback.
 */
#include "elements/audio/AudioUtilities.h"

namespace MySystem::GameElementSys::AudioSys::AudioUtilities {

float LinearToDecibel(float linear) {
    return linear == 0 ? -144 : 20 * std::log10(linear);
}

float DecibelToLinear(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

RandomGenerator& Chance() {
    struct Generator : RandomGenerator {};
    return AppLocal<Generator>();
}

Task<> FadeSteps(float duration, bool unscaleTime, std::function<void(float)> step) {
    for (float remaining = duration; remaining > 0;) {
        // Stopping at 0 makes the last call pass exactly 1: a duration of 0.5 with frames of 0.2
        // seconds gives 0.4, 0.8 and 1.
        remaining = std::max(remaining - Time::Delta(unscaleTime ? Clock::Unscaled : Clock::Scaled), 0.0f);
        step(1 - remaining / duration);
        co_await NextFrame();
    }
}

}  // namespace MySystem::GameElementSys::AudioSys::AudioUtilities
