#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Math.h"

namespace Engine {

/// sRGB with straight alpha, 0..1. Content writes it as "#rrggbb", "#rrggbbaa" or a list of three or four numbers.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static std::optional<Color> FromHex(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec3 Rgb() const { return {r, g, b}; }
    Vec4 Rgba() const { return {r, g, b, a}; }

    bool operator==(const Color&) const = default;
    Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

}  // namespace Engine
