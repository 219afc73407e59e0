/*
 * Stores a box as its lowest and highest corners, which the distance, overlap and growth methods
 * use directly, while centre and size are derived when asked for.
 */
#pragma once

#include "engine/math/Math.h"

namespace Engine {

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }

    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    float DistanceSquared(Vec3 point) const { return LengthSquared(point - ClosestPoint(point)); }
    // Boxes that merely touch count as intersecting.
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    // A default box already holds the origin, so a box around given points must start from one of
    // them.
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// The box that holds this one after it has been moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const {
        // Absolute values keep a turn or mirror from giving negative sizes: a 2 x 1 x 1 box turned
        // 90 degrees about y becomes 1 x 1 x 2.
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return FromCenter(Vec3(matrix * Vec4(Center(), 1)), reach * Size());
    }
};

}  // namespace Engine
