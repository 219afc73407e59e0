#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Math.h"

namespace Engine {

/// A seeded generator whose draws are the same on every machine. Whatever only changes how things look or sound keeps
/// one of its own, so that a run is the same whether or not it is drawn.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 1) : state(seed) {}

    uint64_t Next();
    /// 0..1, both ends included.
    float Value();
    /// `min` up to but excluding `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    Vec3 InsideUnitSphere();

private:
    uint64_t state;
};

/// The game's one source of chance, seeded when the application starts. Main thread only.
namespace Random {

RandomGenerator& Generator();

inline float Value() {
    return Generator().Value();
}
inline int Range(int min, int max) {
    return Generator().Range(min, max);
}
inline float Range(float min, float max) {
    return Generator().Range(min, max);
}
inline Vec3 InsideUnitSphere() {
    return Generator().InsideUnitSphere();
}
/// A version 4 GUID in its 36-character form.
std::string Guid();

}  // namespace Random

}  // namespace Engine
