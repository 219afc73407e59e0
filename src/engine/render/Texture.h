#pragma once

#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/gl/GlName.h"

namespace Engine {

/// An image that shaders can sample, with v = 0 at its top row. It goes to the graphics card when it is first bound,
/// so it can be loaded and changed with no window.
class Texture {
public:
    struct Options {
        /// Smaller copies, for an image that is drawn below its size.
        bool mipmaps = false;
        bool repeat = false;
    };

    Texture(Image image, Options options) : image(std::move(image)), options(options) {}
    explicit Texture(Image image) : image(std::move(image)) {}
    virtual ~Texture() = default;

    /// Reads a PNG, with mipmaps.
    static std::shared_ptr<Texture> LoadAsset(const std::string& key);

    PixelSize Size() const { return image.size; }
    /// Alpha is straight here; shaders get the colours multiplied by it, so that edges filter cleanly.
    const Image& Pixels() const { return image; }
    /// Changes show from the next `Bind`.
    Image& EditPixels();

    void Bind(int unit = 0) const;

private:
    void Upload() const;

    Image image;
    Options options;
    mutable GlName name{GlName::Kind::Texture};
    mutable bool changed = false;
    /// The mip levels that the texture was last told to skip.
    mutable int skippedLevels = -1;
};

}  // namespace Engine
