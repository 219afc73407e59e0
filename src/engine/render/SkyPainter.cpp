/*
 * Bakes a tiling noise picture once, in the constructor, then paints the sky with a single draw
 * over the screen, handing the shader the sky's colours, the weather and a matrix from screen to
 * view ray.
 */
#include "engine/render/SkyPainter.h"

#include <glm/gtc/noise.hpp>

#include "engine/core/Time.h"
#include "engine/render/Lighting.h"
#include "engine/render/gl/VertexBuffer.h"

namespace Engine {
namespace {

/// Repeats at its edges.
Image CloudNoise() {
    constexpr int side = 256;
    Image image({side, side});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The noise wraps after `cells` cells, which span the 256 pixels exactly, so the
            // counts must be whole numbers or a seam would show.
            const auto octave = [&](float cells) { return glm::perlin(Vec2(x, y) * (cells / side), Vec2(cells)); };
            const float value = 0.5f + 0.42f * octave(4) + 0.2f * octave(9) + 0.1f * octave(22);
            image.At(x, y) = Image::Pixel(uint8_t(Clamp01(value) * 255), 0, 0, 255);
        }
    }
    return image;
}

}  // namespace

SkyPainter::SkyPainter() : cloudNoise(CloudNoise(), {.repeat = true}) {}

void SkyPainter::Draw(const Sky& sky, const Viewpoint& view, float aspect) {
    constexpr double secondsToDriftRound = 900;
    const float reach = std::tan(Radians(view.fieldOfView / 2));
    shader.Use();
    shader.Set("screenToRay", Compose(Vec3(0), view.rotation, {reach * aspect, reach, 1}));
    shader.Set("zenith", sky.zenith.Rgba());
    shader.Set("middle", sky.middle.Rgba());
    shader.Set("horizon", sky.horizon.Rgba());
    // For a tiny or zero sun the cosine rounds to 1, and the floor keeps the last component above
    // 0.
    shader.Set("disc", Vec4(sky.sunDisc.Rgb(), std::max(1 - std::cos(Radians(sky.sunSize)), 1e-7f)));
    shader.Set("glow", sky.sunGlow.Rgba());
    shader.Set("cloud", sky.clouds.Rgba());
    // Only the fraction of a round is passed on: 1350 seconds are 1.5 rounds and give 0.5.
    shader.Set("weather", Vec3(sky.cloudCover, std::fmod(Time::Unscaled() / secondsToDriftRound, 1), sky.stars));
    cloudNoise.Bind();
    VertexBuffer::DrawOverScreen();
}

}  // namespace Engine
