/*
 * Walks UTF-8 text one character at a time. `ClipLength` and `ToUtf16` both advance through
 * `TakeCharacter`, which shortens the view it is given and answers U+FFFD for a malformed
 * sequence.
 */
#include "framework/core/ExtString.h"

#include <bit>

namespace MySystem::ExtString {
namespace {

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'\uFFFD';

    // The lead's high ones give the sequence length: 0xE2 has three, so the mask 0x0F keeps its
    // low four bits.
    char32_t character = lead & (0x7fU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so it starts the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return U'\uFFFD';
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace

std::string ClipLength(std::string_view value, std::size_t maxLength) {
    std::string_view rest = value;
    for (std::size_t i = 0; i < maxLength && !rest.empty(); ++i) TakeCharacter(rest);
    // The size difference is the number of bytes consumed, so malformed bytes are copied
    // unchanged.
    return std::string(value.substr(0, value.size() - rest.size()));
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    while (!utf8.empty()) {
        const char32_t character = TakeCharacter(utf8);
        if (character > 0xffff) {
            // A surrogate pair: U+1F600 gives 0xD83D, then 0xDE00.
            units += static_cast<char16_t>(0xd800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xdc00 + (character & 0x3ff));
        } else {
            units += static_cast<char16_t>(character);
        }
    }
    return units;
}

}  // namespace MySystem::ExtString
