#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/ui/UiGeometry.h"

namespace Engine {

class Font;

/// The glyphs drawn so far, each at the very pixel size it is shown in, packed in rows into one coverage image.
class GlyphAtlas {
public:
    static constexpr int side = 2048;
    /// A place that is fully covered, so that plain shapes can share a draw with text.
    static constexpr Vec2 solidUv{1.0f / side};

    struct Glyph {
        /// In pixels from the pen.
        UiBox box;
        UiBox uv;
    };

    GlyphAtlas() { Clear(); }

    /// An empty glyph when there is no room left.
    Glyph Find(const Font& font, char32_t character, float size, float outline);
    bool IsFull() const { return isFull; }
    void Clear();

    std::span<const uint8_t> Pixels() const { return pixels; }
    /// The first row and the number of rows that changed since the last call.
    std::pair<int, int> TakeChangedRows();

private:
    /// The size and the outline are in quarters of a pixel.
    using Key = std::tuple<const Font*, char32_t, int, int>;

    std::map<Key, Glyph> glyphs;
    std::vector<uint8_t> pixels;
    glm::ivec2 cursor{0};
    int rowHeight = 0;
    int changedFrom = 0;
    int changedTo = 0;
    bool isFull = false;
};

}  // namespace Engine
