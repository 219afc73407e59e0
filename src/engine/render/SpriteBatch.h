#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Listed.h"

namespace Engine {

/// Worked out in the shader, so that effects need no textures.
enum class SpriteShape {
    Square,
    Glow,
    Disc,
    Ring,
    Star,
    /// Solid, with soft long edges.
    Band,
};

struct SpriteVertex {
    Vec3 position;
    /// Premultiplied; see `SpriteBatch::Paint`.
    Vec4 paint;
    /// -1..1 across the shape.
    Vec2 place;
    float shape;
};

/// Collects one frame's flat, unlit shapes, which are then drawn in one call.
class SpriteBatch {
public:
    /// With `additive` at 0 a colour covers what is behind it, and at 1 it only adds light.
    static Vec4 Paint(Color color, float additive = 0);

    void Begin(const Viewpoint& newView);
    const Viewpoint& View() const { return view; }

    /// `right` and `up` reach from the middle to the edges.
    void Add(Vec3 center, Vec3 right, Vec3 up, Vec4 paint, SpriteShape shape);
    /// The corners in order round the quad.
    void Add(const std::array<SpriteVertex, 4>& corners);

    /// Triangles, in the order in which they were added.
    const std::vector<SpriteVertex>& Vertices() const { return vertices; }

private:
    Viewpoint view;
    std::vector<SpriteVertex> vertices;
};

/// A component that is drawn as sprites. Sources are drawn from back to front.
class SpriteSource : public Listed<SpriteSource> {
public:
    virtual bool HasSprites() const = 0;
    virtual void AddSprites(SpriteBatch& batch) const = 0;
    /// Whether it shows through whatever is before it.
    virtual bool IsInFront() const { return false; }
};

}  // namespace Engine
