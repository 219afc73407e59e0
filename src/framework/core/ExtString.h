#pragma once

#include <string>
#include <string_view>

#include "engine/core/Enum.h"

namespace MySystem::ExtString {

/// The first `maxLength` characters (not bytes) of a UTF-8 text.
std::string ClipLength(std::string_view value, std::size_t maxLength);

/// Malformed bytes become U+FFFD.
std::u16string ToUtf16(std::string_view utf8);

/// "True" or "False", as the log writes a flag.
constexpr std::string_view ToText(bool value) {
    return value ? "True" : "False";
}

/// The enumerator's name or, for a value that has none, its number.
template <class Enum>
    requires std::is_enum_v<Enum>
std::string ToText(Enum value) {
    const std::string_view name = Engine::EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

}  // namespace MySystem::ExtString
