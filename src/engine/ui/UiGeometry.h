#pragma once

#include "engine/math/Math.h"

// On the canvas and on the screen alike, x runs right and y runs down.
namespace Engine {

struct UiBox {
    Vec2 min{0};
    Vec2 max{0};

    static UiBox Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    UiBox Grown(float margin) const { return {min - margin, max + margin}; }
    UiBox Within(const UiBox& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const UiBox&) const = default;
};

/// Takes a point from an object's own space, whose origin is the middle of its rectangle, to screen pixels.
struct UiTransform {
    glm::mat2 basis{1};
    Vec2 origin{0};

    /// The space of a child. A positive angle turns it clockwise.
    UiTransform Child(Vec2 center, Vec2 scale, float degrees) const {
        const float sine = std::sin(Radians(degrees));
        const float cosine = std::cos(Radians(degrees));
        return {basis * glm::mat2(Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y), ToScreen(center)};
    }

    Vec2 ToScreen(Vec2 point) const { return origin + basis * point; }
    /// Not finite for an object that is scaled to nothing, which therefore contains no point.
    Vec2 ToLocal(Vec2 pixel) const { return glm::inverse(basis) * (pixel - origin); }
    float PixelsPerUnit() const { return std::sqrt(std::abs(glm::determinant(basis))); }
    UiBox ScreenBounds(Vec2 size) const {
        return UiBox::Around(origin, glm::abs(basis[0]) * size.x + glm::abs(basis[1]) * size.y);
    }
};

enum class UiAnchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) for the top left to (1, 1) for the bottom right.
inline Vec2 AnchorShare(UiAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3, index / 3) / 2.0f;
}

}  // namespace Engine
