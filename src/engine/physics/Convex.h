#pragma once

#include <optional>
#include <span>
#include <variant>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

namespace Engine {

/// Everything within `radius` of the segment from `a` to `b`: a capsule, a sphere or a point.
struct CapsuleShape {
    Vec3 a{0}, b{0};
    float radius = 0;
};

struct BoxShape {
    Vec3 center{0};
    /// Unit columns at right angles.
    glm::mat3 axes{1};
    Vec3 halfSize{0};
};

/// Solid from both sides.
struct TriangleShape {
    Vec3 a{0}, b{0}, c{0};
};

/// A convex shape in world space. Every collider is one or more of these.
using Convex = std::variant<CapsuleShape, BoxShape, TriangleShape>;

struct Separation {
    /// Negative while the shapes overlap. It is the true depth only where one of them is a capsule.
    float distance = 0;
    /// The direction in which the first shape gets clear of the second.
    Vec3 normal{0, 1, 0};
    /// On the second shape.
    Vec3 point{0};
};

struct Impact {
    /// Share of the motion that is free, 0..1.
    float fraction = 0;
    Vec3 normal{0, 1, 0};
    Vec3 point{0};
};

Bounds BoundsOf(const Convex& shape);
Bounds BoundsOf(std::span<const Convex> shapes);
Separation Separate(const Convex& shape, const Convex& obstacle);

/// Where `shape` first touches `obstacle` on its way along `motion`. A shape that touches already is stopped at once
/// if it moves further in, and is free if it moves along or away.
std::optional<Impact> Sweep(const Convex& shape, Vec3 motion, const Convex& obstacle);

}  // namespace Engine
