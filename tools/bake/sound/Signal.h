#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Bake {

using namespace Engine;

inline constexpr int sampleRate = 44100;

/// Left in x and right in y; full scale is 1.
using Signal = std::vector<Vec2>;

inline size_t FramesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * sampleRate));
}

/// Adds `part` from that frame on, making `mix` longer if need be.
void MixIn(Signal& mix, const Signal& part, size_t at, Vec2 gain);
/// The root mean square of its loudest third of a second.
float Loudness(const Signal& signal);
float Peak(const Signal& signal);

/// Only what a hall adds to the sound, which dies away in `seconds`.
Signal Reverb(const Signal& dry, float seconds);
/// Only the repeats, `seconds` apart, which go from side to side and grow duller.
Signal Echo(const Signal& dry, float seconds);

/// Mono, 16 bits.
std::string ToWav(const Signal& signal);
/// Stereo Vorbis.
std::string ToOgg(const Signal& signal);

}  // namespace Bake
