/*
 * Moves pictures between PNG bytes and rows of four-byte pixels through the stb libraries.
 * Failures to decode or encode become an `EngineError` that names the file. Both directions hand
 * the pixel vector over as one block, so it must stay tightly packed, with `size.x` times `size.y`
 * entries.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/core/EngineError.h"
#include "engine/platform/Files.h"

namespace Engine {

Image::Image(PixelSize size, Pixel fill) : size(size), pixels(size_t(size.x) * size.y, fill) {}

Image Image::FromPng(std::string_view bytes, std::string_view file) {
    PixelSize size;
    // Asking for `STBI_rgb_alpha` yields four channels whatever the file holds, which the copy
    // into `Pixel` below relies on.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &size.x, &size.y,
                              nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (!decoded) throw EngineError("{}: not an image: {}", file, stbi_failure_reason());
    Image image(size);
    std::memcpy(image.pixels.data(), decoded.get(), image.pixels.size() * sizeof(Pixel));
    return image;
}

void Image::SavePng(const std::filesystem::path& file) const {
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    };
    std::string png;
    if (!stbi_write_png_to_func(append, &png, size.x, size.y, STBI_rgb_alpha, pixels.data(), 0)) {
        throw EngineError("{}: cannot be encoded", file.string());
    }
    Files::Write(file, png);
}

void Image::Paste(const Image& other, PixelSize corner) {
    // Nothing checks the bounds: a row too wide for this image would run on into its next row.
    for (int y = 0; y < other.size.y; ++y) std::copy_n(&other.At(0, y), other.size.x, &At(corner.x, corner.y + y));
}

}  // namespace Engine
