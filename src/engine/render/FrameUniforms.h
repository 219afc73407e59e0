#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/render/Graphics.h"
#include "engine/render/View.h"

namespace Engine {

struct Sky;

/// Where the sun's shadow maps lie, in the sun's space: x and y across its light, and z towards it.
struct SunWindow {
    Quat toSunSpace = noRotation;
    /// On whole texels: the middle of the frame's map, and the eye across the light.
    Vec3 middle{0};
    Vec2 eye{0};
    /// Metres along a texel's side.
    float texel = 1;
    /// Texels along the side of the frame's map.
    int size = 1;

    /// The view and projection of a map of `texels` on a side round `centre`, with the frame's texels and depths. A
    /// centre on whole texels puts the texels of the two maps on one grid.
    Mat4 ViewProjection(Vec2 centre, int texels) const;
    Mat4 ViewProjection() const { return ViewProjection(Vec2(middle), size); }
};

/// The light of one frame, laid out as the block in "shaders/frame.glsl", which says what each member holds.
struct FrameUniforms {
    static constexpr size_t maxPointLights = 24;

    /// From `Lighting::Current()` and the enabled lights. Of too many point lights, the nearest are taken.
    FrameUniforms(const Viewpoint& view, const Mat4& projection, const Sky& sky);

    bool HasSun() const { return Vec3(sunColor) != Vec3(0); }
    /// Lays the shadow map over the ground in front of the camera.
    SunWindow FitShadowMap(const QualityPreset& quality);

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
