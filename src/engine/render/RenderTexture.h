#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// A texture of a fixed size that one thing paints, through `Show`, and others display. It starts black, and is
/// released with its last holder.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(PixelSize size) : Texture(Image(size, {0, 0, 0, 255})) {}

    /// Stretches `picture` over the whole texture.
    void Show(const Image& picture);
};

}  // namespace Engine
