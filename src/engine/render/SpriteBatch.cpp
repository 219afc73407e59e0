/*
 * Turns shapes into a flat list of triangles, six vertices to a quad, which grows until the next
 * `Begin` empties it.
 */
#include "engine/render/SpriteBatch.h"

namespace Engine {

Vec4 SpriteBatch::Paint(Color color, float additive) {
    const float alpha = Clamp01(color.a);
    // The colour is scaled by the full alpha either way: at alpha 0.5 the paint's own alpha is 0.5
    // with `additive` 0, and 0 with `additive` 1.
    return {color.Rgb() * alpha, alpha * (1 - additive)};
}

void SpriteBatch::Begin(const Viewpoint& newView) {
    view = newView;
    vertices.clear();
}

void SpriteBatch::Add(Vec3 center, Vec3 right, Vec3 up, Vec4 paint, SpriteShape shape) {
    const auto corner = [&](float x, float y) {
        return SpriteVertex{center + right * x + up * y, paint, {x, y}, float(shape)};
    };
    Add({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

void SpriteBatch::Add(const std::array<SpriteVertex, 4>& corners) {
    for (const int index : {0, 1, 2, 0, 2, 3}) vertices.push_back(corners[index]);
}

}  // namespace Engine
