#pragma once

#include <functional>

#include "engine/math/Random.h"
#include "framework/core/Prelude.h"

namespace MySystem::GameElementSys::AudioSys::AudioUtilities {

/// 0 gives -144, which stands for silence.
float LinearToDecibel(float linear);
float DecibelToLinear(float decibels);

/// Sound's own generator, so that what is played never changes the course of a game.
RandomGenerator& Chance();

/// Calls `step` with a fade's progress, at once and then every frame until it reaches 1, and ends a frame later.
/// Without a positive duration it ends at once and makes no call.
Task<> FadeSteps(float duration, bool unscaleTime, std::function<void(float)> step);

}  // namespace MySystem::GameElementSys::AudioSys::AudioUtilities
