#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

/// Enumerators from -1 up to this value have their names found. Specialise it for an enumeration that goes higher.
template <class E>
inline constexpr int highestEnumerator = 40;

struct Enumerator {
    int value = 0;
    std::string_view name;
};

namespace Detail {

/// The compiler spells this function "... [value = Scope::Name]", or "... [value = (Scope)7]" for a nameless value.
template <auto value>
constexpr std::string_view SpelledName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(text.find("value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text = text.substr(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class E, int... index>
constexpr auto FindEnumerators(std::integer_sequence<int, index...>) {
    constexpr std::string_view names[] = {SpelledName<static_cast<E>(index - 1)>()...};
    std::array<Enumerator, (size_t{!names[index].empty()} + ...)> found{};
    size_t count = 0;
    for (int i = 0; i < int{sizeof...(index)}; ++i) {
        if (!names[i].empty()) found[count++] = {i - 1, names[i]};
    }
    return found;
}

}  // namespace Detail

/// The enumerators of a scoped enumeration, by rising value.
template <class E>
std::span<const Enumerator> Enumerators() {
    static constexpr auto all = Detail::FindEnumerators<E>(std::make_integer_sequence<int, highestEnumerator<E> + 2>());
    return all;
}

/// Empty for a value without a name.
template <class E>
std::string_view EnumName(E value) {
    for (const Enumerator& enumerator : Enumerators<E>()) {
        if (enumerator.value == static_cast<int>(value)) return enumerator.name;
    }
    return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const Enumerator& enumerator : Enumerators<E>()) {
        if (enumerator.name == name) return static_cast<E>(enumerator.value);
    }
    return std::nullopt;
}

}  // namespace Engine
