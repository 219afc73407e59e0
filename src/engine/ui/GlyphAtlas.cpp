/*
 * Renders a glyph on first request and packs it left to right into rows, remembering its place by
 * font, character, size and outline. Changed rows accumulate until they are taken. Places stay
 * valid until `Clear`.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Font.h"

namespace Engine {

GlyphAtlas::Glyph GlyphAtlas::Find(const Font& font, char32_t character, float size, float outline) {
    // Rounding to quarters lets close sizes share a glyph: 16.1 and 16 both give 64.
    const Key key{&font, character, RoundToInt(size * 4), RoundToInt(outline * 4)};
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

    const Font::Bitmap bitmap = font.Render(character, size, outline);
    // A clear pixel on every side lets the edge fade when the glyph is moved or scaled.
    const glm::ivec2 cell(bitmap.width + 2, bitmap.height + 2);
    if (cursor.x + cell.x > side) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    // Stays set until `Clear`, so even a small new glyph is refused after the first that did not
    // fit.
    isFull = isFull || cell.x > side || cursor.y + cell.y > side;
    if (isFull) return {};

    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(bitmap.coverage.begin() + y * bitmap.width, bitmap.width,
                    pixels.begin() + (cursor.y + 1 + y) * side + cursor.x + 1);
    }
    changedFrom = std::min(changedFrom, cursor.y);
    changedTo = std::max(changedTo, cursor.y + cell.y);

    const Vec2 corner(bitmap.left - 1, bitmap.top - 1);
    const Glyph glyph{{corner, corner + Vec2(cell)}, {Vec2(cursor) / float{side}, Vec2(cursor + cell) / float{side}}};
    cursor.x += cell.x;
    rowHeight = std::max(rowHeight, cell.y);
    return glyphs[key] = glyph;
}

void GlyphAtlas::Clear() {
    glyphs.clear();
    pixels.assign(size_t{side} * side, 0);
    // The corner shared by these four pixels is `solidUv`, where linear filtering blends them into
    // full coverage.
    pixels[0] = pixels[1] = pixels[side] = pixels[side + 1] = 255;
    cursor = {2, 0};
    rowHeight = 2;
    changedFrom = 0;
    changedTo = side;
    isFull = false;
}

std::pair<int, int> GlyphAtlas::TakeChangedRows() {
    // The values left behind mean no change: 0 - 2048 is clamped to 0 rows.
    const int first = std::exchange(changedFrom, side);
    return {first, std::max(0, std::exchange(changedTo, 0) - first)};
}

}  // namespace Engine
