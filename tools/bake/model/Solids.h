#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "bake/Source.h"

namespace Bake {

/// A convex polygon, wound so that the cross product of its edges points outward.
struct Face {
    std::vector<Vec3> corners;
    /// Set where a band of a loft has a colour of its own.
    std::optional<Source> color = {};
};

/// One of the shapes that a shape list can name.
struct Solid {
    /// The key that names the shape, then those of its options.
    std::vector<std::string_view> keys;
    std::function<std::vector<Face>(const Source& shape)> build;
};

/// Null when `shape` names no solid.
const Solid* FindSolid(const Source& shape);

}  // namespace Bake
