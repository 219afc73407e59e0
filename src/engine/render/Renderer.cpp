#include "engine/render/Renderer.h"

#include <limits>

#include <GLES3/gl3.h>

#include "engine/animation/Animator.h"
#include "engine/assets/Model.h"
#include "engine/platform/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/PostVolume.h"

namespace Engine {
namespace {

constexpr int shadowUnit = 1;
constexpr int subjectUnit = 2;
constexpr int firstPublishedUnit = 3;
/// Of the picture's side, the side of a texel of the subject's depth. The fade's soft edge is a texel wide.
constexpr int subjectTexel = 4;
/// How far the subject is swollen in its depth map, in texels of it, so that the whole of him shows through the fade
/// and its soft edge lies outside him.
constexpr float subjectSwell = 1.5f;
/// Triangles of opaques handed to a software renderer at a time. Fewer keep its threads busier while this one shades
/// the vertices of the next, but each hand-over has a cost of its own.
constexpr int trianglesPerFlush = 3000;

enum class Depth { Ignore, Test, TestAndWrite };
enum class Faces { Front, Back, Both };
enum class Blend { Off, Straight, Premultiplied };

void SetState(Depth depth, Faces faces, Blend blend) {
    const auto enable = [](GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); };
    enable(GL_DEPTH_TEST, depth != Depth::Ignore);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
    enable(GL_CULL_FACE, faces != Faces::Both);
    glFrontFace(GL_CW);
    glCullFace(faces == Faces::Front ? GL_BACK : GL_FRONT);
    enable(GL_BLEND, blend != Blend::Off);
    glBlendFunc(blend == Blend::Straight ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Clear(Framebuffer& target, GLbitfield buffers = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT) {
    target.Bind();
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(buffers);
}

bool IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

bool IsOpaque(const ModelRenderer& renderer) {
    return renderer.tint.a >= 1 && renderer.passTag.empty();
}

PixelSize PictureSize(const QualityPreset& quality) {
    const Vec2 resolution(Screen::Resolution());
    const float scale = std::min(quality.pictureScale, float(quality.maxRows) / resolution.y);
    return glm::max(PixelSize(glm::round(resolution * scale)), 1);
}

}  // namespace

Renderer::Renderer() : drawsInSoftware(IsSoftware()) {}

void Renderer::Draw(Framebuffer& screen) {
    if (const Ref<Camera> camera = Camera::Main()) {
        DrawWorld(*camera, screen);
    } else {
        Clear(screen);
    }
    counts = drawList.TakeCounts();
    // A software renderer starts on what it has been given, so that it draws the world while the canvas is painted.
    glFlush();

    screen.Bind();
    SetState(Depth::Ignore, Faces::Both, Blend::Premultiplied);
    if (const Graphics::Overlay& overlay = Graphics::GetOverlay()) overlay(screen.Size());
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::DrawWorld(const Camera& camera, Framebuffer& screen) {
    const QualityPreset quality = Graphics::Quality();
    const Sky sky = Lighting::Current().skybox ? *Lighting::Current().skybox : Sky();
    const Viewpoint view = camera.CurrentView();
    const float aspect = float(screen.Size().x) / float(screen.Size().y);

    Animator::PoseAllForDrawing();
    const Ref<SceneObject> followed = camera.Followed();
    drawList.Gather(view.position, camera.hideCharactersWithin, followed ? &followed->Root() : nullptr);
    FrameUniforms uniforms(view, camera.Projection(aspect), sky);
    if (const auto subject = camera.Subject()) uniforms.subject = Vec4(*subject, camera.sightRadius);
    frustum = Frustum(uniforms.viewProjection);
    shadows = uniforms.HasSun() ? quality.shadows : ShadowMode::None;
    if (shadows != ShadowMode::None) DrawShadows(uniforms.FitShadowMap(quality), quality.stillShadowMapSize);
    UploadUniforms(uniforms);

    passes.clear();
    passesRun = 0;
    for (const auto& feature : Graphics::Features()) {
        if (feature) feature->AddPasses(passes);
    }
    std::ranges::stable_sort(passes, {}, &CustomPass::When);

    ownPicture.Resize(PictureSize(quality), quality.samples);
    picture = ownPicture.Size() == screen.Size() && quality.samples <= 1 ? &screen : &ownPicture;
    LookForSubject(camera, uniforms.viewProjection, view.position);
    if (sight || nearSubject) DrawSubjectDepth(sight ? *sight->subject : *nearSubject, view.fieldOfView);
    // The sky covers every pixel that nothing else does, so a software renderer is spared writing the colour twice. A
    // chip that draws in tiles would have to read the old colour back instead.
    Clear(*picture, drawsInSoftware ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    RunPassesBefore(PassEvent::afterOpaques);
    DrawOpaques();
    DrawOutlines(view.fieldOfView);
    SetState(Depth::Test, Faces::Both, Blend::Off);
    skyPainter.Draw(sky, view, aspect);

    RunPassesBefore(PassEvent::afterTransparents);
    DrawFromBack([](const ModelRenderer& renderer) { return !IsOpaque(renderer) && renderer.passTag.empty(); });
    SetState(Depth::Test, Faces::Both, Blend::Premultiplied);
    spritePainter.DrawInWorld(view);
    RunPassesBefore(std::numeric_limits<int>::max());
    for (CustomPass* pass : passes) pass->CleanUp(*this);

    if (picture != &screen) {
        if (quality.samples > 1) {
            resolved.Resize(ownPicture.Size());
            ownPicture.CopyTo(resolved);
        }
        (quality.samples > 1 ? resolved : ownPicture).CopyTo(screen);
        screen.Bind();
    }
    SetState(Depth::Ignore, Faces::Both, Blend::Premultiplied);
    DrawVignettes();
    spritePainter.DrawInFront(view);
    if (Host::Current().wantsGizmos) spritePainter.DrawGizmos();
}

void Renderer::DrawShadows(const SunWindow& sun, int stillMapSize) {
    // The faces turned from the sun bound a shadow as well as the others do, are never lit themselves, and leave out
    // the ground, which would fill the whole map.
    SetState(Depth::TestAndWrite, Faces::Back, Blend::Off);
    casters.clear();
    for (const DrawItem& item : drawList.Items()) {
        if (item.renderer->castShadows && IsOpaque(*item.renderer)) casters.push_back(&item);
    }
    const auto draw = [&](const DrawItem& item, const Mat4& sunViewProjection) {
        Shader& shader = UseShader("shaders/shadow.glsl", item);
        shader.Set("sunViewProjection", sunViewProjection);
        drawList.Draw(item, shader);
    };
    shadowMap.Resize(PixelSize(sun.size));
    if (stillShadows.Update(sun, stillMapSize, casters, draw)) {
        stillShadows.CopyTo(shadowMap);
        shadowMap.Bind();
    } else {
        shadowMap.Bind();
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    const Mat4 sunViewProjection = sun.ViewProjection();
    const Frustum lit(sunViewProjection);
    for (const DrawItem* item : casters) {
        if (!stillShadows.Holds(*item) && lit.Sees(item->bounds)) draw(*item, sunViewProjection);
    }
    drawList.TakeCounts();
    shadowMap.BindTexture(shadowUnit);
}

void Renderer::DrawOpaques() {
    SetState(Depth::TestAndWrite, Faces::Front, Blend::Off);
    int unflushed = 0;
    for (const DrawItem& item : drawList.Items()) {
        if (!IsOpaque(*item.renderer) || !frustum.Sees(item.bounds)) continue;
        DrawLit(item);
        unflushed += int(item.piece->count / 3);
        // A software renderer fills pixels only once it is given them. A chip that sorts a whole frame into tiles
        // would rather not be interrupted.
        if (drawsInSoftware && unflushed >= trianglesPerFlush) {
            glFlush();
            unflushed = 0;
        }
    }
}

void Renderer::DrawOutlines(float fieldOfView) {
    SetState(Depth::TestAndWrite, Faces::Back, Blend::Off);
    const float heightPerMetre = 2 * std::tan(Radians(fieldOfView / 2));
    for (const Outline* outline : Outline::All()) {
        for (const DrawItem& item : drawList.Items()) {
            if (std::ranges::count(outline->renderers, item.renderer, &Ref<ModelRenderer>::Get) == 0) continue;
            const bool faded = Fades(item);
            Shader& shader = UseShader("shaders/outline.glsl", item, faded);
            if (faded) SetFading(shader, item);
            shader.Set("swell", outline->width / 1000 * heightPerMetre);
            shader.Set("lineColor", outline->color.Rgba());
            drawList.Draw(item, shader);
        }
    }
}

template <class Filter>
void Renderer::DrawFromBack(const Filter& filter) {
    SetState(Depth::Test, Faces::Front, Blend::Straight);
    for (auto item = drawList.Items().rbegin(); item != drawList.Items().rend(); ++item) {
        if (filter(*item->renderer) && frustum.Sees(item->bounds)) DrawLit(*item);
    }
}

void Renderer::DrawLit(const DrawItem& item) {
    const ModelRenderer& renderer = *item.renderer;
    const bool faded = Fades(item);
    Shader& shader = UseShader(renderer.shader.empty() ? "shaders/lit.glsl" : renderer.shader.c_str(), item, faded);
    if (faded) SetFading(shader, item);
    shader.Set("tint", ToLinear(renderer.tint));
    shader.Set("flash", renderer.CurrentFlash().Rgba());
    shader.Set("rimShare", renderer.rim);
    shader.Set("shadowMap", shadowUnit);
    int unit = firstPublishedUnit;
    for (auto& [name, texture] : published) {
        texture.BindTexture(unit);
        shader.Set(name, unit++);
    }
    drawList.Draw(item, shader);
}

void Renderer::DrawVignettes() {
    for (const PostVolume* volume : PostVolume::All()) {
        const float intensity = volume->vignette ? Clamp01(volume->vignette->intensity * volume->weight) : 0;
        if (intensity == 0) continue;
        const Color color = volume->vignette->color;
        vignetteShader.Use();
        vignetteShader.Set("edgeColor", Vec4(color.Rgb(), color.a * Clamp01(intensity * 2)));
        vignetteShader.Set("ramp", Vec2(1.05f - 0.85f * intensity, 1.7f - 0.4f * intensity));
        // Sixteen wedges of two triangles; see the shader.
        VertexBuffer::DrawMadeInShader(16 * 6);
    }
}

void Renderer::RunPassesBefore(int event) {
    while (passesRun < passes.size() && passes[passesRun]->When() < event) passes[passesRun++]->Execute(*this);
}

Shader& Renderer::UseShader(std::string_view key, const DrawItem& item, bool faded) {
    const bool skinned = item.model->IsSkinned();
    const std::tuple variant(key, skinned, item.piece->isSheer, faded, shadows);
    auto found = shaders.find(variant);
    if (found == shaders.end()) {
        const std::string defines =
            fmt::format("#define SHADOW_TAPS {}\n{}{}{}", int(shadows), skinned ? "#define SKINNED\n" : "",
                        item.piece->isSheer ? "#define SHEER\n" : "", faded ? "#define FADED\n" : "");
        found = shaders.emplace(variant, Shader(std::string(key), defines)).first;
    }
    found->second.Use();
    return found->second;
}

void Renderer::LookForSubject(const Camera& camera, const Mat4& viewProjection, Vec3 eye) {
    sight.reset();
    nearSubject = nullptr;
    const Ref<SceneObject> followed = camera.Followed();
    if (!followed) return;
    // The subject is the figure that the followed object belongs to, as it stands at rest.
    const SceneObject& subject = followed->Root();
    std::optional<Bounds> figure;
    for (const DrawItem& item : drawList.Items()) {
        if (&item.renderer->Owner().Root() != &subject) continue;
        const Bounds bounds = item.model->bounds.Transformed(item.toWorld);
        if (!figure) figure = bounds;
        figure->Include(bounds.min);
        figure->Include(bounds.max);
    }
    if (!figure) figure = Bounds::FromCenter(followed->DrawPosition(), Vec3(0.6f));
    if (figure->DistanceSquared(eye) == 0) nearSubject = &subject;
    // The ground that he stands on is spared the fade, as seen from above; from below, as from low on a ramp behind
    // him, what lies under his feet hides him like anything else, and thins out too.
    constexpr float groundSpared = 0.12f, farBelow = 1e4f;
    subjectFeet = eye.y > figure->min.y + groundSpared ? figure->min.y : figure->min.y - farBelow;

    // Of the figure's box, the part in front of the near plane: its corners there and where its edges cross it.
    std::array<Vec4, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 place(corner & 1 ? figure->max.x : figure->min.x, corner & 2 ? figure->max.y : figure->min.y,
                         corner & 4 ? figure->max.z : figure->min.z);
        corners[corner] = viewProjection * Vec4(place, 1);
    }
    Vec3 low(1), high(-1);
    const auto include = [&](Vec4 clip) {
        const Vec3 device = Vec3(clip) / clip.w;
        low = glm::min(low, device);
        high = glm::max(high, device);
    };
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = corners[corner];
        if (clip.w < camera.nearPlane) continue;
        include(clip);
        for (const int axis : {1, 2, 4}) {
            const Vec4 other = corners[corner ^ axis];
            if (other.w < camera.nearPlane)
                include(Lerp(clip, other, (clip.w - camera.nearPlane) / (clip.w - other.w)));
        }
    }
    if (low.x > high.x) return;
    // Wider than the figure by four texels of its depth map, for the swelling and the fade's soft edge.
    const Vec2 margin = 8.0f * subjectTexel / Vec2(picture->Size());
    low -= Vec3(margin, 0);
    high += Vec3(margin, 0);
    if (glm::any(glm::lessThan(Vec2(high), Vec2(-1))) || glm::any(glm::greaterThan(Vec2(low), Vec2(1)))) return;

    // The frustum through that window tells which items may come in front of the figure.
    Mat4 window(1);
    window[0][0] = 2 / (high.x - low.x);
    window[1][1] = 2 / (high.y - low.y);
    window[3][0] = -(high.x + low.x) / (high.x - low.x);
    window[3][1] = -(high.y + low.y) / (high.y - low.y);
    const Vec2 pixels(picture->Size());
    sight = Sight{Frustum(window * viewProjection), &subject, LengthSquared(figure->Center() - eye),
                  Vec4((Vec2(low) + 1.0f) * 0.5f * pixels, (Vec2(high) + 1.0f) * 0.5f * pixels)};
}

void Renderer::DrawSubjectDepth(const SceneObject& subject, float fieldOfView) {
    subjectDepth.Resize(glm::max((picture->Size() + subjectTexel - 1) / subjectTexel, 1));
    subjectDepth.Bind();
    // The farthest depth is kept, and 0 is nowhere: so a fragment is in front of the subject where it is nearer.
    SetState(Depth::TestAndWrite, Faces::Both, Blend::Off);
    glClearDepthf(0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepthf(1);
    glDepthFunc(GL_GEQUAL);
    const float swell = subjectSwell * 2 * std::tan(Radians(fieldOfView / 2)) / float(subjectDepth.Size().y);
    for (const DrawItem& item : drawList.Items()) {
        if (&item.renderer->Owner().Root() != &subject || !frustum.Sees(item.bounds)) continue;
        Shader& shader = UseShader("shaders/silhouette.glsl", item);
        shader.Set("swell", swell);
        drawList.Draw(item, shader);
    }
    drawList.TakeCounts();
    subjectDepth.BindTexture(subjectUnit);
}

bool Renderer::Fades(const DrawItem& item) const {
    const SceneObject* root = &item.renderer->Owner().Root();
    return root == nearSubject || (sight && item.distanceSquared < sight->distanceSquared &&
                                   sight->frustum.Sees(item.bounds) && root != sight->subject);
}

void Renderer::SetFading(Shader& shader, const DrawItem& item) const {
    shader.Set("subjectDepth", subjectUnit);
    shader.Set("fadePixel", 1.0f / Vec2(picture->Size()));
    const bool everywhere = &item.renderer->Owner().Root() == nearSubject;
    shader.Set("fadeWindow", everywhere || !sight ? Vec4(0, 0, Vec2(picture->Size())) : sight->window);
    shader.Set("fadeEverywhere", everywhere ? 1.0f : 0.0f);
    shader.Set("subjectFeet", subjectFeet);
}

void Renderer::UploadUniforms(const FrameUniforms& uniforms) {
    glBindBufferBase(GL_UNIFORM_BUFFER, Shader::frameBinding, uniformBuffer.Get());
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

void Renderer::PublishPicture(const std::string& textureName) {
    if (spare.empty()) spare.emplace_back(Framebuffer::Kind::Color);
    Framebuffer& copy = published.insert_or_assign(textureName, std::move(spare.back())).first->second;
    spare.pop_back();
    copy.Resize(picture->Size());
    picture->CopyTo(copy);
    picture->Bind();
}

void Renderer::ReleaseTexture(const std::string& textureName) {
    if (auto entry = published.extract(textureName)) spare.push_back(std::move(entry.mapped()));
}

void Renderer::DrawRenderers(LayerMask layers, std::span<const std::string> passTags) {
    DrawFromBack([&](const ModelRenderer& renderer) {
        return layers.Contains(renderer.Owner().GetLayer()) &&
               (renderer.passTag.empty() || std::ranges::count(passTags, renderer.passTag) > 0);
    });
}

}  // namespace Engine
