#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// Folds ASCII letters only.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string_view Trimmed(std::string_view text);
/// Keeps empty pieces, so the result is never empty.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The whole text as a number, the same in every locale; nothing when it is not one or does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace Engine
