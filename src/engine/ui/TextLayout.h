#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

class Font;

/// A malformed byte becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
/// By Unicode's rules, whatever the machine's language.
char32_t ToUpper(char32_t character);

/// A text broken into lines.
struct TextLayout {
    struct Line {
        std::u32string text;
        float width = 0;
    };
    struct Rules {
        float fontSize = 24;
        /// Added after each character, in ems.
        float tracking = 0;
        bool wrap = false;
        /// Makes the type smaller, down to `smallestShare` of its size, until the text fits its box.
        bool shrink = true;
    };

    static constexpr float smallestShare = 0.4f;
    /// From one baseline to the next, in ems.
    static constexpr float lineHeight = 1.2f;

    static TextLayout Fit(std::u32string_view text, const Font& font, const Rules& rules, Vec2 box);

    float Width() const;
    float Height() const { return fontSize * (1 + lineHeight * static_cast<float>(lines.size() - 1)); }

    std::vector<Line> lines;
    float fontSize = 0;
};

}  // namespace Engine
