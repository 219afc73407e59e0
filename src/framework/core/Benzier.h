#pragma once

#include "engine/math/Math.h"

namespace MySystem::Benzier {

/// The point at `t` of the quadratic Bézier curve from `p0` to `p2`.
inline Engine::Vec3 BenzierCalculator(float t, Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2) {
    return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2;
}

}  // namespace MySystem::Benzier
