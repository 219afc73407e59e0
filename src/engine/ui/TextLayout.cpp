/*
 * Turns UTF-8 into code points and breaks them into measured lines that suit a box. Fit calls
 * Break at ever smaller sizes until the result fits or the smallest share is reached. Break yields
 * at least one line even for an empty text, which Width and Height rely on.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <bit>
#include <locale>

#include "engine/ui/Font.h"

namespace Engine {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

/// Breaks at line ends, and at the last blank before `maxWidth`. A word wider than that sticks out.
TextLayout Break(std::u32string_view text, const Font& font, float fontSize, float tracking, float maxWidth) {
    const auto measure = [&](std::u32string_view piece) {
        float ems = 0;
        for (const char32_t character : piece) ems += font.Advance(character) + tracking;
        return ems * fontSize;
    };

    TextLayout layout{.fontSize = fontSize};
    size_t lineStart = 0;
    const auto endLine = [&](size_t end) {
        const std::u32string_view line = text.substr(lineStart, end - lineStart);
        layout.lines.push_back({std::u32string(line), measure(line)});
        lineStart = end + 1;
    };
    // The `<=` gives an empty text, or one that ends in a line break, its last empty line.
    for (size_t wordStart = 0; wordStart <= text.size();) {
        const size_t wordEnd = std::min(text.find_first_of(U" \n", wordStart), text.size());
        // The first word of a line is exempt, or a word that is too wide would be split off from
        // nothing. The break replaces the blank at `wordStart - 1`, which lands in neither line.
        if (wordStart > lineStart && measure(text.substr(lineStart, wordEnd - lineStart)) > maxWidth) {
            endLine(wordStart - 1);
        }
        if (wordEnd == text.size() || text[wordEnd] == U'\n') endLine(wordEnd);
        wordStart = wordEnd + 1;
    }
    return layout;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the length: 0xC3 has two, so 5 bits remain, and with 0xA9 it makes
        // 3 << 6 | 0x29 = 0xE9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = length >= 2 && length <= 4 ? length - 1 : 0;
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        // One leading one is a stray continuation byte. A sequence cut short gives one
        // replacement, and decoding resumes at the byte that broke it.
        decoded += length == 1 || length > 4 || missing > 0 ? replacementCharacter : character;
    }
    return decoded;
}

char32_t ToUpper(char32_t character) {
    static const std::locale unicode("C.UTF-8");
    return std::toupper(static_cast<wchar_t>(character), unicode);
}

TextLayout TextLayout::Fit(std::u32string_view text, const Font& font, const Rules& rules, Vec2 box) {
    constexpr float shrinkStep = 0.96f;
    // A box that hugs its text must not be found too small by a rounding error.
    const Vec2 room = box + 0.01f;
    for (float size = rules.fontSize;; size *= shrinkStep) {
        TextLayout layout = Break(text, font, size, rules.tracking, rules.wrap ? room.x : INFINITY);
        const bool fits = layout.Width() <= room.x && layout.Height() <= room.y;
        // Stops before a step would reach the smallest share, fitting or not: a size of 24 ends at
        // about 9.78, since the next step would be below 9.6.
        if (fits || !rules.shrink || size * shrinkStep <= rules.fontSize * smallestShare) return layout;
    }
}

float TextLayout::Width() const {
    return std::ranges::max_element(lines, {}, &Line::width)->width;
}

}  // namespace Engine
