#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/render/Graphics.h"
#include "engine/render/View.h"

namespace Engine {

struct Sky;

/// The light of one frame, laid out as the block in "shaders/frame.glsl", which says what each member holds.
struct FrameUniforms {
    static constexpr size_t maxPointLights = 24;

    /// From `Lighting::Current()` and the enabled lights. Of too many point lights, the nearest are taken.
    FrameUniforms(const Viewpoint& view, const Mat4& projection, const Sky& sky);

    bool HasSun() const { return Vec3(sunColor) != Vec3(0); }
    /// Lays the shadow map over the ground in front of the camera. Returns the sun's view and projection.
    Mat4 FitShadowMap(const QualityPreset& quality);

    Mat4 viewProjection;
    Mat4 worldToShadow{1};
    Vec4 eye;
    Vec4 viewForward;
    Vec4 subject{0};
    Vec4 toSun{0, -1, 0, 0};
    Vec4 sunColor{0};
    Vec4 ambientSky, ambientEquator, ambientGround;
    Vec4 rimColor;
    Vec4 fogColor;
    Vec4 fogRamp;
    std::array<Vec4, maxPointLights> pointPlaces{};
    std::array<Vec4, maxPointLights> pointColors{};

private:
    void SetAmbient(const Sky& sky);
    void SetLights();
};

/// The amount of light that a displayed colour stands for. Alpha stays as it is.
Vec4 ToLinear(Color color);

}  // namespace Engine
