#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Listed.h"

namespace Engine {

enum class LightKind {
    Point,
    /// Shines along the object's forward axis, and casts the shadows. Only the one enabled last counts.
    Sun,
};

/// Surfaces are lit at their vertices, so a point light shows on a floor only where that is finer than its range.
class Light : public Listed<Light> {
public:
    static void Describe(Type<Light>& type);

    LightKind kind = LightKind::Point;
    Color color;
    float intensity = 1;
    /// Metres at which a point light has faded out.
    float range = 8;
    /// Radius in metres of the glow seen in the air round a point light.
    float halo = 0;
};

}  // namespace Engine
