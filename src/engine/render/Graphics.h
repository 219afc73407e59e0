#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/platform/Screen.h"

namespace Engine {

class RenderFeature;

enum class ShadowMode { None, Hard, Soft };

struct QualityPreset {
    static void Describe(Type<QualityPreset>& type);
    /// Refuses what OpenGL ES 3 need not support, which would draw a black picture on some machines.
    void OnLoaded() const;

    std::string name;
    /// The 3D picture's share of the resolution, along each side. The canvas is always sharp.
    float pictureScale = 1;
    /// The picture has no more rows than this, however large the screen.
    int maxRows = 2160;
    /// For each pixel; more than one smooths the edges.
    int samples = 1;
    ShadowMode shadows = ShadowMode::Soft;
    /// Texels along the shadow map's side.
    int shadowMapSize = 1024;
    /// Metres along the shadow map's side. It lies in front of the camera; beyond it all is sunlit.
    float shadowSpan = 40;
    /// Texels along the side of a map of the shadows of what stands still, round the camera, from which each frame's
    /// map is copied before what moves is drawn into it. The larger, the seldomer the camera leaves it and it is drawn
    /// again, and the more that costs; it takes two bytes a texel. 0 draws every shadow in every frame.
    int stillShadowMapSize = 0;
};

/// The contents of "settings/graphics.json".
struct GraphicsSettings {
    static void Describe(Type<GraphicsSettings>& type);

    /// From the cheapest to the finest.
    std::vector<QualityPreset> qualityLevels;
    std::vector<std::shared_ptr<RenderFeature>> features;
};

/// How the picture is drawn. None of this needs a window.
namespace Graphics {

const std::vector<QualityPreset>& QualityLevels();
/// An index into `QualityLevels`: the finest, until it is set.
int QualityLevel();
/// Clamps the index, and undoes `SetShadowMode`.
void SetQualityLevel(int level);
/// The current level's preset, with the shadow mode that is in force.
QualityPreset Quality();

ShadowMode GetShadowMode();
void SetShadowMode(ShadowMode mode);

/// How many of each texture's largest mip levels go unused.
int SkippedMipLevels();
void SetSkippedMipLevels(int count);

/// Starts as the settings' list.
std::vector<std::shared_ptr<RenderFeature>>& Features();

/// Draws over the finished 3D picture. It is given the screen's size, and finds the whole screen bound, depth testing
/// and culling off, and blending on for premultiplied colours.
using Overlay = std::function<void(PixelSize)>;
void SetOverlay(Overlay overlay);
const Overlay& GetOverlay();

}  // namespace Graphics
}  // namespace Engine
