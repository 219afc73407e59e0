#include "engine/render/FrameUniforms.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

Color MeanColor(const Image& image) {
    constexpr int samples = 8;
    Vec3 sum(0);
    for (int y = 0; y < samples; ++y) {
        for (int x = 0; x < samples; ++x) sum += Vec3(image.At(x * image.size.x / samples, y * image.size.y / samples));
    }
    sum /= 255.0f * samples * samples;
    return {sum.r, sum.g, sum.b};
}

}  // namespace

Vec4 ToLinear(Color color) {
    return {glm::pow(glm::max(color.Rgb(), 0.0f), Vec3(2.2f)), color.a};
}

FrameUniforms::FrameUniforms(const Viewpoint& view, const Mat4& projection, const Sky& sky)
    : viewProjection(projection * view.ViewMatrix()),
      eye(view.position, std::fmod(Time::Unscaled(), 3600)),
      viewForward(view.Forward(), 0),
      fogColor(sky.fog.Rgba()) {
    const float fogDepth = std::max(sky.fogEnd - sky.fogStart, 0.01f);
    fogRamp = {1 / fogDepth, -sky.fogStart / fogDepth, 0, 0};
    SetAmbient(sky);
    SetLights();
}

void FrameUniforms::SetAmbient(const Sky& sky) {
    const Lighting& lighting = Lighting::Current();
    std::array colors{lighting.ambientSkyColor, lighting.ambientEquatorColor, lighting.ambientGroundColor};
    if (lighting.ambientMode == AmbientMode::Skybox) colors = {sky.zenith, sky.horizon, sky.fog};
    if (lighting.ambientMode == AmbientMode::Flat) colors.fill(lighting.ambientSkyColor);
    ambientSky = ToLinear(colors[0]);
    ambientEquator = ToLinear(colors[1]);
    ambientGround = ToLinear(colors[2]);

    const Color reflected = lighting.customReflection ? MeanColor(lighting.customReflection->Pixels()) : Color();
    rimColor = Vec4(Vec3(ToLinear(sky.rim * reflected)) * sky.rim.a, sky.fill);
}

void FrameUniforms::SetLights() {
    const Frustum frustum(viewProjection);
    std::vector<const Light*> points;
    for (const Light* light : Light::All()) {
        if (light->kind == LightKind::Sun) {
            toSun = Vec4(-light->Owner().Forward(), 0);
            sunColor = ToLinear(light->color) * light->intensity;
        } else if (light->intensity > 0 && light->range > 0 &&
                   frustum.Sees(Bounds::FromCenter(light->Owner().DrawPosition(), Vec3(light->range * 2)))) {
            points.push_back(light);
        }
    }
    std::ranges::stable_sort(
        points, {}, [&](const Light* light) { return Distance(light->Owner().Position(), Vec3(eye)) - light->range; });
    points.resize(std::min(points.size(), maxPointLights));
    for (size_t i = 0; i < points.size(); ++i) {
        pointPlaces[i] = Vec4(points[i]->Owner().DrawPosition(), 1 / (points[i]->range * points[i]->range));
        pointColors[i] = ToLinear(points[i]->color) * points[i]->intensity;
    }
    fogRamp.z = float(points.size());
}

Mat4 FrameUniforms::FitShadowMap(const QualityPreset& quality) {
    // How far towards the sun a thing can stand and still cast a shadow, in metres.
    constexpr float depth = 70;
    const float half = quality.shadowSpan / 2;
    const float texel = quality.shadowSpan / float(quality.shadowMapSize);
    const Quat toSunSpace = Inverse(LookRotation(-Vec3(toSun)));

    // Moving by whole texels only keeps the shadows' edges from crawling.
    const Vec3 middle = glm::round(toSunSpace * Vec3(eye + viewForward * (half * 0.7f)) / texel) * texel;
    const Mat4 sunViewProjection = glm::orthoLH_NO(middle.x - half, middle.x + half, middle.y - half, middle.y + half,
                                                   middle.z - depth, middle.z + depth) *
                                   glm::mat4_cast(toSunSpace);
    worldToShadow = Compose(Vec3(0.5f), noRotation, Vec3(0.5f)) * sunViewProjection;
    toSun.w = texel;
    sunColor.a = 1 / float(quality.shadowMapSize);
    return sunViewProjection;
}

}  // namespace Engine
