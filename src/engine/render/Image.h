#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/platform/Screen.h"

namespace Engine {

/// Pixels in memory: red, green, blue and alpha bytes, with the top row first.
struct Image {
    using Pixel = glm::vec<4, uint8_t>;

    Image() = default;
    explicit Image(PixelSize size, Pixel fill = Pixel(0));

    /// Throws an `EngineError` that starts with `file` when the bytes are no PNG.
    static Image FromPng(std::string_view bytes, std::string_view file);
    /// Throws an `EngineError` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }
    /// Copies `other` in with its top left corner at `corner`. It must fit.
    void Paste(const Image& other, PixelSize corner);

    PixelSize size{0};
    std::vector<Pixel> pixels;
};

}  // namespace Engine
