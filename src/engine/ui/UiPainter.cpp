/*
 * Turns sprites and laid-out texts into coloured triangles and appends them to the mesh, grouped
 * into runs that can be drawn with one state. Each drawing path first calls `Use`, which opens or
 * continues the last batch, and then ends in `Triangle`, which adds vertices to that batch, so
 * `Use` has to come first. Shapes are built in the object's own units, centred on the origin with
 * y down, and `Triangle` moves them to the screen as its last step. Partial fills leave the shape
 * code untouched: `Draw` puts half-planes into `cuts`, and `Triangle` trims by them whatever is
 * drawn meanwhile.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"

namespace Engine {
namespace {

using Source = UiMesh::State::Source;

/// Up to this many pixels, a shape that follows text shares its draw, and reads the atlas's solid texel in every pixel
/// rather than start a draw of its own that reads no texture.
constexpr float largeShapeArea = 30000;

// Points count from the middle, so with a height of 40, y = -20 gives 0 (the plain colour) and y =
// 10 gives 0.75 of the way to `to`.
Color GradientAt(const Sprite& sprite, Vec2 point, Vec2 size) {
    return sprite.to ? Lerp(sprite.color, *sprite.to, point.y / size.y + 0.5f) : sprite.color;
}

}  // namespace

/// The edge of a rounded, leaning box. Every inset of it has the same number of points, so two can be joined up.
struct UiPainter::Outline {
    // Each corner has both its end points, hence steps + 1. The straight sides are the gaps
    // between one corner's last point and the next one's first.
    int PointCount() const { return 4 * (steps + 1); }

    // Runs clockwise on the screen from the bottom right corner. An index equal to `PointCount`
    // wraps to point 0, which lets callers close the ring. A negative inset lies outside the box.
    Vec2 Point(int index, float inset) const {
        const int corner = index / (steps + 1) % 4;
        const float angle = pi / 2 * (corner + static_cast<float>(index % (steps + 1)) / steps);
        const Vec2 half = glm::max(box.Size() / 2.0f - inset, 0.0f);
        // The radius shrinks with the inset, so the rings share their corner centres and a band
        // keeps its width round the bend. A radius of 10 is 7 at inset 3 and 12 at inset -2.
        const float round = Clamp(radius - inset, 0.0f, std::min(half.x, half.y));
        const Vec2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
        const Vec2 point = box.Center() + side * (half - round) + round * Vec2(std::cos(angle), std::sin(angle));
        // Leans about y = 0 of the object, not of the box, so a shifted shadow or lip leans along
        // the same lines as the face.
        return {point.x - skew * point.y, point.y};
    }

    UiBox box;
    float radius = 0;
    float skew = 0;
    /// Straight pieces in each corner.
    int steps = 1;
};

// Nothing is drawn for an empty size or amount. `cuts` is filled only while a partial fill is
// drawn and is empty again afterwards, or later shapes would be trimmed too.
void UiPainter::Draw(const Sprite& sprite, Vec2 size, UiFillMethod method, float amount) {
    if (size.x <= 0 || size.y <= 0 || amount <= 0) return;
    const auto drawWithin = [&](std::initializer_list<HalfPlane> planes) {
        cuts = planes;
        DrawWhole(sprite, size);
        cuts.clear();
    };

    if (amount >= 1) {
        DrawWhole(sprite, size);
    } else if (method == UiFillMethod::Right) {
        // Keeps x up to size.x * (amount - 0.5): at width 100 and amount 0.3 that is -50 to -20,
        // the left 30 units.
        drawWithin({{{-1, 0}, size.x * (0.5f - amount)}});
    } else if (method == UiFillMethod::Up) {
        drawWithin({{{0, 1}, size.y * (0.5f - amount)}});
    } else {
        // A wedge of more than half a turn is not convex, so the halves are drawn apart.
        const HalfPlane right{{1, 0}};
        // The hand turns clockwise from the top, and this keeps the side it has already passed. At
        // amount 0.25 the normal is (0, -1), which with the right half leaves the top right
        // quarter. At 0.75 the right half is drawn whole and this trims the left half to its lower
        // part.
        const HalfPlane behindHand{-Vec2(std::cos(2 * pi * amount), std::sin(2 * pi * amount))};
        if (amount > 0.5f) drawWithin({right});
        drawWithin({amount > 0.5f ? HalfPlane{{-1, 0}} : right, behindHand});
    }
}

void UiPainter::DrawWhole(const Sprite& sprite, Vec2 size) {
    if (sprite.texture && sprite.radius == 0) {
        DrawPicture(sprite, size);
    } else {
        DrawShape(sprite, size);
    }
}

void UiPainter::DrawPicture(const Sprite& sprite, Vec2 size) {
    Use(Source::Picture, sprite.texture);
    const Vec2 pixels(sprite.texture->Size());
    if (sprite.slice <= 0) {
        // The picture keeps its proportions and is centred: 200 by 100 pixels in a square of 100
        // units come out as 100 by 50.
        const UiBox box = UiBox::Around({0, 0}, pixels * std::min(size.x / pixels.x, size.y / pixels.y));
        Quad(box, {{0, 0}, {1, 1}}, Paint(sprite.color), Paint(sprite.to.value_or(sprite.color)));
        return;
    }
    const Vec2 half = size / 2.0f;
    // Edges may take at most half of the size, so they never overlap. A slice of 20 in a width of
    // 30 gives edges of 15 and a middle of no width.
    const Vec2 edge = glm::min(Vec2(sprite.slice), half);
    // Four grid lines per axis make nine pieces. The corners keep their size while the rest
    // stretches: at width 100 and slice 20 the lines are at -50, -30, 30 and 50.
    const Vec2 at[] = {-half, edge - half, half - edge, half};
    const Vec2 uv[] = {Vec2(0), sprite.slice / pixels, 1.0f - sprite.slice / pixels, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            Quad({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}, {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}},
                 Paint(sprite.color), Paint(sprite.color));
        }
    }
}

// Makes a fan round the box's centre, which works because the outline is convex. `shade` turns a
// position into a full vertex.
template <class Shade>
void UiPainter::Fill(const Outline& outline, float inset, Shade shade) {
    const Corner center = shade(outline.box.Center());
    Corner previous = shade(outline.Point(0, inset));
    for (int i = 1; i <= outline.PointCount(); ++i) {
        const Corner next = shade(outline.Point(i, inset));
        Triangle(center, previous, next);
        previous = next;
    }
}

// Joins point i of one ring to point i of the other with two triangles, and the colours blend
// across the gap. Both rings come from the same outline, so their points match up.
template <class InnerShade, class OuterShade>
void UiPainter::Band(const Outline& outline, float innerInset, InnerShade inner, float outerInset, OuterShade outer) {
    const auto rung = [&](int i) {
        return std::pair(inner(outline.Point(i, innerInset)), outer(outline.Point(i, outerInset)));
    };
    auto previous = rung(0);
    for (int i = 1; i <= outline.PointCount(); ++i) {
        const auto next = rung(i);
        Triangle(previous.first, previous.second, next.second);
        Triangle(previous.first, next.second, next.first);
        previous = next;
    }
}

void UiPainter::DrawShape(const Sprite& sprite, Vec2 size) {
    const float scale = transform.PixelsPerUnit();
    const float radius = std::min({sprite.radius, size.x / 2, size.y / 2});
    // Bigger corners on the screen get more pieces: a radius of 16 pixels gives 4.8, cut to 4, and
    // 100 pixels gives 12. The minimum of 1 also keeps `Point` from dividing by zero.
    const int steps = Clamp(static_cast<int>(std::sqrt(radius * scale) * 1.2f), 1, 16);
    const Outline whole{UiBox::Around({0, 0}, size), radius, sprite.skew, steps};
    // Edges fade over one pixel, except those of a plain box, which may have to meet the edge of the screen.
    const float soft = radius > 0 || sprite.skew != 0 ? 0.5f / scale : 0;

    const auto plain = [this](Color color) {
        return [paint = Paint(color)](Vec2 point) { return Corner{point, GlyphAtlas::solidUv, paint}; };
    };
    const auto face = [&](Vec2 point) {
        const Vec2 uv = sprite.texture ? point / size + 0.5f : GlyphAtlas::solidUv;
        return Corner{point, uv, Paint(GradientAt(sprite, point, size))};
    };
    // Colours are already multiplied by alpha, so blending towards all zeros fades a colour out
    // without darkening it.
    const auto clear = plain({0, 0, 0, 0});
    // On a software renderer the texture read is a third of the cost of the canvas's pixels, so a shape reads none
    // unless it can join the text before it.
    const bool followsText =
        !mesh.batches.empty() && mesh.batches.back().state == UiMesh::State{Source::Glyphs, nullptr, 1, clip};
    // Measured in screen pixels: 200 by 100 units is 20000 at scale 1 and may join the text, but
    // 45000 at scale 1.5 and may not.
    const bool small = size.x * size.y * scale * scale <= largeShapeArea;
    const Source plainSource = followsText && small ? Source::Glyphs : Source::Nothing;

    Use(plainSource);
    if (const UiShadow& shadow = sprite.shadow; shadow.color.a > 0) {
        // The shadow is full up to `blur` inside its edge, falls to 30% a third of `blur` outside,
        // and is gone at one and a half. With `shadow.blur` 12 these lie 6 inside, 2 outside and 9
        // outside.
        const float blur = std::max(shadow.blur / 2, soft);
        Outline cast = whole;
        cast.box = UiBox::Around(shadow.offset, size);
        const auto faint = plain(shadow.color.WithAlpha(shadow.color.a * 0.3f));
        Fill(cast, blur, plain(shadow.color));
        Band(cast, blur, plain(shadow.color), -blur / 3, faint);
        Band(cast, -blur / 3, faint, -blur * 1.5f, clear);
    }
    Outline top = whole;
    // Side and face have the same height, shifted by the lip. At height 60 and lip 6 the face
    // covers -30 to 24 and the side -24 to 30, so 6 units show below the face, which is drawn over
    // it.
    if (sprite.lip > 0) {
        Outline side = whole;
        side.box.min.y += sprite.lip;
        top.box.max.y -= sprite.lip;
        Fill(side, soft, plain(sprite.lipColor));
        Band(side, soft, plain(sprite.lipColor), -soft, clear);
    }

    if (sprite.texture) Use(Source::Picture, sprite.texture);
    Fill(top, sprite.border + soft, face);
    if (sprite.border > 0) {
        const auto rim = plain(sprite.borderColor);
        // A batch reads one texture, and the rim's coordinates belong to the glyph atlas. So the
        // picture runs on beneath the seam, and the rim fades in over it in a batch of its own.
        if (sprite.texture) {
            Band(top, sprite.border + soft, face, sprite.border - soft, face);
            Use(plainSource);
            Band(top, sprite.border + soft, clear, sprite.border - soft, rim);
        } else {
            Band(top, sprite.border + soft, face, sprite.border - soft, rim);
        }
        Band(top, sprite.border - soft, rim, soft, rim);
        Band(top, soft, rim, -soft, clear);
    } else if (soft > 0) {
        // Keeps the face's own texture coordinates while the alpha drops to zero. With `clear` the
        // coordinates would slide towards the solid texel within the fading pixel.
        Band(top, soft, face, -soft, [&](Vec2 point) { return Corner{point, face(point).uv, Vec4(0)}; });
    }
}

void UiPainter::Draw(const TextLayout& text, const TextStyle& style, Vec2 size, UiAnchor align) {
    Use(Source::Glyphs);
    // Outline and shadow offset are given for `style.size` and follow the size the text was laid
    // out at: at 30 instead of 40, an outline of 4 becomes 3.
    const float growth = text.fontSize / style.size;
    const float outline = style.outline * growth;
    const UiBox box = UiBox::Around({0, 0}, size);
    const Vec2 share = AnchorShare(align);
    if (const UiShadow& shadow = style.shadow; shadow.color.a > 0) {
        DrawGlyphs(text, style, UiBox::Around(shadow.offset * growth, size), share, outline, shadow.color,
                   shadow.color);
    }
    if (outline > 0) DrawGlyphs(text, style, box, share, outline, style.outlineColor, style.outlineColor);
    DrawGlyphs(text, style, box, share, 0, style.color, style.to.value_or(style.color));
}

void UiPainter::DrawGlyphs(const TextLayout& text, const TextStyle& style, const UiBox& box, Vec2 align, float outline,
                           Color top, Color bottom) {
    const Font& font = *style.font;
    const float capHeight = font.CapHeight() * text.fontSize;
    // Glyphs are drawn for the canvas's own scale, and land on whole pixels unless something scales or turns them.
    const bool atRest = transform.basis == glm::mat2(canvasScale);
    // The gradient spans the capitals: 0 at their top, 1 on the baseline.
    const auto shade = [&](float belowBaseline) { return Paint(Lerp(top, bottom, 1 + belowBaseline / capHeight)); };

    // Capitals look centred when their own height is, not that of the em.
    float baseline = box.min.y + align.y * (box.Size().y - text.Height()) + (text.fontSize + capHeight) / 2;
    for (const TextLayout::Line& line : text.lines) {
        float x = box.min.x + align.x * (box.Size().x - line.width);
        for (const char32_t character : line.text) {
            Vec2 pen(x, baseline);
            // The pen advances before spaces are skipped, and `x` itself is never rounded, so
            // snapping errors don't add up along the line.
            x += (font.Advance(character) + style.tracking) * text.fontSize;
            if (character == U' ') continue;
            // Rounds on the screen and converts back. Dividing by the scale is enough, as the
            // basis is a plain scale here.
            if (atRest) pen = (glm::round(transform.ToScreen(pen)) - transform.origin) / canvasScale;
            // The atlas is asked in pixels, so the glyph's box is divided by the scale to get back
            // to units.
            const auto glyph = atlas.Find(font, character, text.fontSize * canvasScale, outline * canvasScale);
            const UiBox local{glyph.box.min / canvasScale, glyph.box.max / canvasScale};
            Quad({pen + local.min, pen + local.max}, glyph.uv, shade(local.min.y), shade(local.max.y));
        }
        baseline += text.fontSize * TextLayout::lineHeight;
    }
}

// Only the last batch is compared, which keeps the back-to-front order. Without a texture the
// saturation stays 1, since `Paint` has already applied it to the colour, and differing materials
// can then share a batch.
void UiPainter::Use(Source source, const std::shared_ptr<Texture>& texture) {
    const UiMesh::State state{source, texture, texture ? material.saturation : 1, clip};
    if (mesh.batches.empty() || mesh.batches.back().state != state)
        mesh.batches.push_back({state, mesh.vertices.size()});
}

// Tints, moves towards grey by the saturation, then multiplies by alpha. Pure red at alpha 0.5 and
// saturation 0 gives a grey of 0.3 and so (0.15, 0.15, 0.15, 0.5).
Vec4 UiPainter::Paint(Color color) const {
    const Color tinted = color * material.tint;
    const Vec3 grey(Dot(tinted.Rgb(), {0.3f, 0.59f, 0.11f}));
    return Vec4(glm::min(glm::mix(grey, tinted.Rgb(), material.saturation), 1.0f), 1) * Clamp01(tinted.a);
}

void UiPainter::Quad(const UiBox& box, const UiBox& uv, Vec4 top, Vec4 bottom) {
    const Corner topLeft{box.min, uv.min, top};
    const Corner bottomRight{box.max, uv.max, bottom};
    Triangle(topLeft, {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, top}, bottomRight);
    Triangle(topLeft, bottomRight, {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, bottom});
}

// Trims by one half-plane per level of recursion, and adds the vertices once all are done. Fully
// clear triangles are dropped at the start.
void UiPainter::Triangle(const Corner& a, const Corner& b, const Corner& c, size_t cutsDone) {
    if (a.color.a + b.color.a + c.color.a == 0) return;
    const Corner corners[] = {a, b, c};
    if (cutsDone == cuts.size()) {
        for (const Corner& corner : corners) {
            mesh.vertices.push_back({transform.ToScreen(corner.position), corner.uv, corner.color});
        }
        mesh.batches.back().count += 3;
        return;
    }

    const HalfPlane& plane = cuts[cutsDone];
    // One straight cut leaves a triangle with at most four corners. They stay in order round the
    // edge, so the fan below makes two triangles of four, one of three and none of zero.
    Corner kept[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const Corner& from = corners[i];
        const Corner& to = corners[(i + 1) % 3];
        const float fromDepth = glm::dot(plane.normal, from.position) - plane.distance;
        const float toDepth = glm::dot(plane.normal, to.position) - plane.distance;
        if (fromDepth >= 0) kept[count++] = from;
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            // The depths lie on different sides here, so the divisor is not zero. Depths of 3 and
            // -1 give 0.75.
            const float t = fromDepth / (fromDepth - toDepth);
            kept[count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                             Lerp(from.color, to.color, t)};
        }
    }
    for (int i = 2; i < count; ++i) Triangle(kept[0], kept[i - 1], kept[i], cutsDone + 1);
}

}  // namespace Engine
