#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Image.h"

struct WebPAnimEncoder;

namespace Film {

/// Gathers pictures into an animated WebP file. Whatever fails throws `EngineError`.
class VideoWriter {
public:
    /// `quality` runs from 0 to 100.
    VideoWriter(Engine::PixelSize size, float quality);

    /// Scales the picture to the video's size, and shows it for that long.
    void Add(const Engine::Image& image, double seconds);
    void Save(const std::filesystem::path& file);

private:
    Engine::PixelSize size;
    float quality;
    std::unique_ptr<WebPAnimEncoder, void (*)(WebPAnimEncoder*)> encoder;
    double milliseconds = 0;
};

}  // namespace Film
