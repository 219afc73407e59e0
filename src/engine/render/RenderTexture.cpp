/*
 * Paints a picture into the texture's own pixels, resampling it when the sizes differ.
 */
#include "engine/render/RenderTexture.h"

#include <stb/stb_image_resize.h>

namespace Engine {

void RenderTexture::Show(const Image& picture) {
    Image& own = EditPixels();
    if (picture.size == own.size) {
        own.pixels = picture.pixels;
    } else if (!picture.pixels.empty()) {
        // Strides of 0 tell stb that the rows are tightly packed.
        stbir_resize_uint8(&picture.At(0, 0).r, picture.size.x, picture.size.y, 0, &own.At(0, 0).r, own.size.x,
                           own.size.y, 0, Image::Pixel::length());
    }
}

}  // namespace Engine
