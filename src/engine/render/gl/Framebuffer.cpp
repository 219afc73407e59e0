/*
 * Binds, fills and copies drawing surfaces whose OpenGL objects are made late. Resize only records
 * the new measurements and releases the old objects; the next Name call makes the framebuffer and
 * attaches storage of the recorded size. Bind, the two copies and ReadPixels all go through Name,
 * so size has to be right before any of them runs.
 */
#include "engine/render/gl/Framebuffer.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace Engine {

// Texture storage from glTexStorage2D cannot be resized, hence the release of all four names
// rather than a new allocation. A window owns none of them, so for it only the stored size
// changes.
void Framebuffer::Resize(PixelSize newSize, int newSamples) {
    if (newSize == size && newSamples == samples) return;
    size = newSize;
    samples = newSamples;
    for (GlName* name : {&framebuffer, &texture, &colorBuffer, &depthBuffer}) name->Release();
}

void Framebuffer::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, Name());
    glViewport(0, 0, size.x, size.y);
}

void Framebuffer::BindTexture(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Get());
}

void Framebuffer::CopyTo(Framebuffer& target) {
    // Both names are fetched before either is bound: Name binds GL_FRAMEBUFFER when it has to make
    // one, which replaces the read and the draw binding alike.
    const GLuint from = Name();
    const GLuint to = target.Name();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Equal sizes copy texel for texel, and OpenGL ES demands equal rectangles when the source is
    // multisampled. Otherwise the picture is filtered, as from 1280x720 down to 640x360.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, target.size.x, target.size.y, GL_COLOR_BUFFER_BIT,
                      size == target.size ? GL_NEAREST : GL_LINEAR);
}

void Framebuffer::CopyDepthTo(Framebuffer& target, glm::ivec2 from, glm::ivec2 to, PixelSize extent) {
    const GLuint source = Name();
    const GLuint destination = target.Name();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Depth can only be blitted with GL_NEAREST. The ends of a rectangle are exclusive: from (0,
    // 0) to (512, 0) with an extent of 256x256 fills x 512 to 767.
    glBlitFramebuffer(from.x, from.y, from.x + extent.x, from.y + extent.y, to.x, to.y, to.x + extent.x,
                      to.y + extent.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

Image Framebuffer::ReadPixels() {
    Bind();
    Image image(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL returns the bottom row first, so rows are swapped about the middle. With a height of
    // 5, rows 0 and 4 and rows 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + size.x, &image.At(0, size.y - 1 - y));
    }
    for (Image::Pixel& pixel : image.pixels) pixel.a = 255;
    return image;
}

unsigned Framebuffer::Name() {
    if (kind == Kind::Window) return 0;
    // This test must come before Get, which would itself make the name and so hide that nothing is
    // attached yet.
    if (framebuffer.IsMade()) return framebuffer.Get();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    if (kind == Kind::Picture) {
        AttachRenderbuffer(colorBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        AttachRenderbuffer(depthBuffer, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    } else {
        AttachTexture();
    }
    return framebuffer.Get();
}

void Framebuffer::AttachTexture() {
    const bool shadow = kind == Kind::Shadow;
    // A unit that no shader reads, so that making a target in mid-frame disturbs nothing.
    constexpr int spareUnit = 15;
    BindTexture(spareUnit);
    glTexStorage2D(GL_TEXTURE_2D, 1, shadow ? GL_DEPTH_COMPONENT16 : GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling then yields the result of a depth comparison instead of the stored depth.
    if (shadow) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, shadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture.Get(), 0);
}

void Framebuffer::AttachRenderbuffer(GlName& buffer, unsigned format, unsigned attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
    // Zero samples asks for ordinary storage, so a count of 1 becomes 0 while 4 stays 4. Colour
    // and depth both pass through here and so agree in their count, as a complete framebuffer
    // requires.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
}

}  // namespace Engine
