#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/render/DrawList.h"
#include "engine/render/FrameUniforms.h"
#include "engine/render/RenderFeature.h"
#include "engine/render/SkyPainter.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/StillShadows.h"
#include "engine/render/gl/Framebuffer.h"

namespace Engine {

class Camera;

/// Draws the world from the main camera, then the overlay. It only reads: a game runs the same drawn or not.
/// It needs a current OpenGL context for all its life.
class Renderer : private RenderContext {
public:
    Renderer();
    virtual ~Renderer() = default;

    /// `screen` is a window or a picture of `Screen::Size()`.
    void Draw(Framebuffer& screen);
    /// The models in the last frame's view; their shadows and the subject's depth map are not counted.
    DrawList::Counts LastCounts() const { return counts; }
    /// True when the processor does the drawing, for want of a graphics card.
    bool DrawsInSoftware() const { return drawsInSoftware; }

private:
    void DrawWorld(const Camera& camera, Framebuffer& screen);
    void DrawShadows(const SunWindow& sun, int stillMapSize);
    void DrawOpaques();
    void DrawOutlines(float fieldOfView);
    template <class Filter>
    void DrawFromBack(const Filter& filter);
    void DrawLit(const DrawItem& item);
    void DrawVignettes();
    /// Runs the waiting passes whose events come before this one.
    void RunPassesBefore(int event);

    /// Chooses the variant that suits the item and the frame's shadows.
    Shader& UseShader(std::string_view key, const DrawItem& item, bool faded = false);
    /// Finds where the camera's subject is in the picture, so that what stands in front of it can thin out.
    void LookForSubject(const Camera& camera, const Mat4& viewProjection, Vec3 eye);
    /// Draws the farthest depth of the subject, a little swollen, into `subjectDepth`.
    void DrawSubjectDepth(const SceneObject& subject, float fieldOfView);
    /// Whether the item may hide some of the subject, or is the subject with the eye right against it; only those
    /// pay for the fading.
    bool Fades(const DrawItem& item) const;
    void SetFading(Shader& shader, const DrawItem& item) const;
    void UploadUniforms(const FrameUniforms& uniforms);

    void PublishPicture(const std::string& textureName) override;
    void ReleaseTexture(const std::string& textureName) override;
    void DrawRenderers(LayerMask layers, std::span<const std::string> passTags) override;

    bool drawsInSoftware;
    DrawList drawList;
    SkyPainter skyPainter;
    SpritePainter spritePainter;
    Shader vignetteShader{"shaders/vignette.glsl"};
    /// By key, whether skinned, whether sheer, whether faded, and shadow mode.
    std::map<std::tuple<std::string, bool, bool, bool, ShadowMode>, Shader, std::less<>> shaders;
    GlName uniformBuffer{GlName::Kind::Buffer};

    Framebuffer shadowMap{Framebuffer::Kind::Shadow};
    /// Where the subject is, at a quarter of the picture's size: its farthest depth, and 0 where it is not.
    Framebuffer subjectDepth{Framebuffer::Kind::Shadow};
    StillShadows stillShadows;
    Framebuffer ownPicture{Framebuffer::Kind::Picture};
    Framebuffer resolved{Framebuffer::Kind::Color};
    std::map<std::string, Framebuffer> published;
    /// Released textures, kept for the next frame's use.
    std::vector<Framebuffer> spare;

    // Of the frame being drawn.
    Framebuffer* picture = nullptr;
    Frustum frustum{Mat4(1)};
    std::vector<const DrawItem*> casters;
    ShadowMode shadows = ShadowMode::None;
    /// The part of the view in which things come between the camera and its subject.
    struct Sight {
        Frustum frustum{Mat4(1)};
        const SceneObject* subject = nullptr;
        /// From the eye to the subject's middle.
        float distanceSquared = 0;
        /// In the picture's pixels: the least and the greatest corner of that part.
        Vec4 window{0};
    };
    std::optional<Sight> sight;
    /// The subject, while the eye is inside its box: it thins out all over.
    const SceneObject* nearSubject = nullptr;
    /// The height of the subject's lowest point.
    float subjectFeet = 0;
    std::vector<CustomPass*> passes;
    size_t passesRun = 0;
    DrawList::Counts counts;
};

}  // namespace Engine
