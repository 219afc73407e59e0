/*
 * Keeps an image's pixels in main memory with straight alpha and sends a premultiplied copy to
 * OpenGL on demand. `EditPixels` marks them changed, and the next `Bind` uploads them and clears
 * the mark.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"

namespace Engine {

std::shared_ptr<Texture> Texture::LoadAsset(const std::string& key) {
    return std::make_shared<Texture>(Image::FromPng(Assets::Bytes(key), key), Options{.mipmaps = true});
}

Image& Texture::EditPixels() {
    // Set by the call, not by the write: pixels written through a kept reference after a `Bind`
    // need another call to be uploaded.
    changed = true;
    return image;
}

void Texture::Bind(int unit) const {
    // Worked out before the name is fetched, so that the first bind uploads even an image that was
    // never edited.
    const bool stale = changed || !name.IsMade();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name.Get());
    if (stale) Upload();
    if (options.mipmaps && skippedLevels != Graphics::SkippedMipLevels()) {
        skippedLevels = Graphics::SkippedMipLevels();
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, float(skippedLevels));
    }
}

void Texture::Upload() const {
    std::vector<Image::Pixel> premultiplied = image.pixels;
    for (Image::Pixel& pixel : premultiplied) {
        // Adding 127 rounds to nearest: 10 at alpha 100 gives 1127 / 255 = 4, not 3.
        pixel = Image::Pixel((glm::ivec3(pixel) * int(pixel.a) + 127) / 255, pixel.a);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.size.x, image.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied.data());
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    changed = false;
}

}  // namespace Engine
