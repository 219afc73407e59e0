#pragma once

#include <string>
#include <string_view>

namespace MySystem::ExtString {

/// The first `maxLength` characters (not bytes) of a UTF-8 text.
std::string ClipLength(std::string_view value, std::size_t maxLength);

/// Malformed bytes become U+FFFD.
std::u16string ToUtf16(std::string_view utf8);

/// "True" or "False", as the log writes a flag.
constexpr std::string_view ToText(bool value) {
    return value ? "True" : "False";
}

}  // namespace MySystem::ExtString
