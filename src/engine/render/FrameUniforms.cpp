/*
 * Works out the camera, fog and light values of one frame. The constructor fills in the view
 * first, because `SetLights` culls the point lights with `viewProjection`. `FitShadowMap` is a
 * separate, later step that needs the sun's direction from `SetLights`; it returns the window to
 * draw the shadow map with and stores the matching matrix and texel sizes in the block. Several
 * spare fourth components carry single numbers.
 */
#include "engine/render/FrameUniforms.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Reads a grid of 8 by 8 pixels whatever the image's size: at a width of 256 the columns are 0, 32
// and so on to 224. A smaller image has pixels read more than once.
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
    // Negative parts are cut to 0 first, as a fractional power of them is undefined. Parts above 1
    // are kept.
    return {glm::pow(glm::max(color.Rgb(), 0.0f), Vec3(2.2f)), color.a};
}

// The time in `eye.w` starts over every 3600 seconds, since a float's steps grow coarser as its
// value grows.
FrameUniforms::FrameUniforms(const Viewpoint& view, const Mat4& projection, const Sky& sky)
    : viewProjection(projection * view.ViewMatrix()),
      eye(view.position, std::fmod(Time::Unscaled(), 3600)),
      viewForward(view.Forward(), 0),
      fogColor(sky.fog.Rgba()) {
    // Makes depth * x + y run from 0 to 1 across the fog. A start of 50 and an end of 150 give
    // 0.01 and -0.5. The lower limit avoids dividing by zero when both are equal.
    const float fogDepth = std::max(sky.fogEnd - sky.fogStart, 0.01f);
    fogRamp = {1 / fogDepth, -sky.fogStart / fogDepth, 0, 0};
    SetAmbient(sky);
    SetLights();
}

void FrameUniforms::SetAmbient(const Sky& sky) {
    const Lighting& lighting = Lighting::Current();
    std::array colors{lighting.ambientSkyColor, lighting.ambientEquatorColor, lighting.ambientGroundColor};
    // The order is sky, equator, ground. Any mode but these two leaves the three colours of
    // `Lighting` as they are.
    if (lighting.ambientMode == AmbientMode::Skybox) colors = {sky.zenith, sky.horizon, sky.fog};
    if (lighting.ambientMode == AmbientMode::Flat) colors.fill(lighting.ambientSkyColor);
    ambientSky = ToLinear(colors[0]);
    ambientEquator = ToLinear(colors[1]);
    ambientGround = ToLinear(colors[2]);

    const Color reflected = lighting.customReflection ? MeanColor(lighting.customReflection->Pixels()) : Color();
    // The rim's alpha serves as its strength, and the fourth component carries `sky.fill`.
    rimColor = Vec4(Vec3(ToLinear(sky.rim * reflected)) * sky.rim.a, sky.fill);
}

void FrameUniforms::SetLights() {
    const Frustum frustum(viewProjection);
    std::vector<const Light*> points;
    for (const Light* light : Light::All()) {
        if (light->kind == LightKind::Sun) {
            // The sun is not culled. With several suns, the last in the list wins.
            toSun = Vec4(-light->Owner().Forward(), 0);
            sunColor = ToLinear(light->color) * light->intensity;
        } else if (light->intensity > 0 && light->range > 0 &&
                   frustum.Sees(Bounds::FromCenter(light->Owner().DrawPosition(), Vec3(light->range * 2)))) {
            points.push_back(light);
        }
    }
    // Sorts by the distance to the edge of a light's reach, which is negative inside it. A light
    // 10 metres off with a range of 8 comes before one 5 metres off with a range of 1.
    std::ranges::stable_sort(
        points, {}, [&](const Light* light) { return Distance(light->Owner().Position(), Vec3(eye)) - light->range; });
    points.resize(std::min(points.size(), maxPointLights));
    for (size_t i = 0; i < points.size(); ++i) {
        // With 1 / range² at hand, the squared distance times this is 1 at the edge of the range,
        // without a root. The filter above has ruled out a range of 0.
        pointPlaces[i] = Vec4(points[i]->Owner().DrawPosition(), 1 / (points[i]->range * points[i]->range));
        pointColors[i] = ToLinear(points[i]->color) * points[i]->intensity;
    }
    fogRamp.z = float(points.size());
}

Mat4 SunWindow::ViewProjection(Vec2 centre, int texels) const {
    // How far towards the sun or away from it a thing can stand from the middle and still cast a shadow, in metres.
    // It takes in half a step of the middle's depth more than it needs.
    constexpr float depth = 75;
    const float half = float(texels) * texel / 2;
    // `toSunSpace` only turns; the map's place comes in through the bounds of the box.
    return glm::orthoLH_NO(centre.x - half, centre.x + half, centre.y - half, centre.y + half, middle.z - depth,
                           middle.z + depth) *
           glm::mat4_cast(toSunSpace);
}

SunWindow FrameUniforms::FitShadowMap(const QualityPreset& quality) {
    // Metres by which the depth of the map's middle moves: seldom, so that a map of what stands still stays true.
    constexpr float depthStep = 10;
    SunWindow sun;
    sun.size = quality.shadowMapSize;
    sun.texel = quality.shadowSpan / float(quality.shadowMapSize);
    sun.toSunSpace = Inverse(LookRotation(-Vec3(toSun)));

    // Moving by whole texels only keeps the shadows' edges from crawling.
    const Vec3 ahead = sun.toSunSpace * Vec3(eye + viewForward * (quality.shadowSpan * 0.35f));
    // With a span of 60 metres the middle lies 21 metres ahead of the eye, which still leaves 9
    // behind it when the view runs across the light. A depth of 23 is rounded to 20.
    sun.middle = Vec3(glm::round(Vec2(ahead) / sun.texel) * sun.texel, glm::round(ahead.z / depthStep) * depthStep);
    sun.eye = glm::round(Vec2(sun.toSunSpace * Vec3(eye)) / sun.texel) * sun.texel;
    // Takes the -1..1 of clip space to the 0..1 of a texture: halved, then moved by a half.
    worldToShadow = Compose(Vec3(0.5f), noRotation, Vec3(0.5f)) * sun.ViewProjection();
    toSun.w = sun.texel;
    // Replaces the alpha that `SetLights` left here; `HasSun` looks only at the other three.
    sunColor.a = 1 / float(quality.shadowMapSize);
    return sun;
}

}  // namespace Engine
