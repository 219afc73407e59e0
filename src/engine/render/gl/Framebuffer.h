#pragma once

#include "engine/platform/Screen.h"
#include "engine/render/Image.h"
#include "engine/render/gl/GlName.h"

namespace Engine {

/// Something to draw on: the window, or buffers of our own.
class Framebuffer {
public:
    enum class Kind {
        Window,
        /// Colour and depth.
        Picture,
        /// Colour alone, as a texture.
        Color,
        /// Depth alone, as a texture that compares.
        Shadow,
    };

    explicit Framebuffer(Kind kind) : kind(kind) {}

    /// A change loses the contents. Only a picture can have more samples than one.
    void Resize(PixelSize newSize, int newSamples = 1);
    PixelSize Size() const { return size; }

    /// Makes the whole of it the target of drawing.
    void Bind();
    void BindTexture(int unit);
    /// Stretches the colour over `target`. One with several samples can only go to a `Color` of its own size.
    void CopyTo(Framebuffer& target);
    /// Copies the depth of `extent` texels from `from` on to `to` on in a `Shadow` of its own.
    void CopyDepthTo(Framebuffer& target, glm::ivec2 from, glm::ivec2 to, PixelSize extent);
    Image ReadPixels();

private:
    unsigned Name();
    void AttachTexture();
    void AttachRenderbuffer(GlName& buffer, unsigned format, unsigned attachment) const;

    Kind kind;
    PixelSize size{1};
    int samples = 1;
    GlName framebuffer{GlName::Kind::Framebuffer};
    GlName texture{GlName::Kind::Texture};
    GlName colorBuffer{GlName::Kind::Renderbuffer};
    GlName depthBuffer{GlName::Kind::Renderbuffer};
};

}  // namespace Engine
