#pragma once

#include <span>
#include <vector>

#include "engine/ui/UiMesh.h"
#include "engine/ui/UiStyle.h"

namespace Engine {

class GlyphAtlas;
struct TextLayout;

/// Turns sprites and texts into triangles. Corners, borders, shadows and smooth edges are all geometry, so a pixel
/// costs at most one texture read, which is what a machine without a graphics card can afford.
class UiPainter {
public:
    UiPainter(UiMesh& mesh, GlyphAtlas& atlas) : mesh(mesh), atlas(atlas) {}

    /// `size` is centred on the origin of `transform`.
    void Draw(const Sprite& sprite, Vec2 size, UiFillMethod method = UiFillMethod::Right, float amount = 1);
    void Draw(const TextLayout& text, const TextStyle& style, Vec2 size, UiAnchor align);

    /// Pixels per unit while nothing is being animated.
    float canvasScale = 1;
    UiTransform transform;
    UiBox clip;
    UiMaterial material;

private:
    /// A vertex in the object's own space.
    using Corner = UiMesh::Vertex;
    /// The points p for which dot(normal, p) >= distance.
    struct HalfPlane {
        Vec2 normal{0};
        float distance = 0;
    };
    struct Outline;

    void DrawWhole(const Sprite& sprite, Vec2 size);
    void DrawPicture(const Sprite& sprite, Vec2 size);
    void DrawShape(const Sprite& sprite, Vec2 size);
    template <class Shade>
    void Fill(const Outline& outline, float inset, Shade shade);
    template <class InnerShade, class OuterShade>
    void Band(const Outline& outline, float innerInset, InnerShade inner, float outerInset, OuterShade outer);
    void DrawGlyphs(const TextLayout& text, const TextStyle& style, const UiBox& box, Vec2 align, float outline,
                    Color top, Color bottom);

    void Use(UiMesh::State::Source source, const std::shared_ptr<Texture>& texture = nullptr);
    Vec4 Paint(Color color) const;
    void Quad(const UiBox& box, const UiBox& uv, Vec4 top, Vec4 bottom);
    void Triangle(const Corner& a, const Corner& b, const Corner& c, size_t cutsDone = 0);

    UiMesh& mesh;
    GlyphAtlas& atlas;
    std::vector<HalfPlane> cuts;
};

}  // namespace Engine
