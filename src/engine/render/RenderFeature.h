#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Layer.h"

namespace Engine {

/// What a pass can do to the picture that is being drawn.
class RenderContext {
public:
    /// Copies the picture as it stands into a temporary texture of its size. Until that is released, every shader
    /// with a sampler of this name reads it.
    virtual void PublishPicture(const std::string& textureName) = 0;
    virtual void ReleaseTexture(const std::string& textureName) = 0;
    /// Draws, from back to front, the visible renderers on these layers that have one of these pass tags or none.
    virtual void DrawRenderers(LayerMask layers, std::span<const std::string> passTags) = 0;

protected:
    ~RenderContext() = default;
};

/// The moments of a frame at which passes run. A number between two of them runs after the earlier one's passes.
namespace PassEvent {
inline constexpr int afterOpaques = 300;
inline constexpr int afterTransparents = 500;
}  // namespace PassEvent

class CustomPass {
public:
    explicit CustomPass(int event) : event(event) {}
    virtual ~CustomPass() = default;

    int When() const { return event; }
    virtual void Execute(RenderContext& context) = 0;
    /// After the frame.
    virtual void CleanUp(RenderContext&) {}

private:
    int event;
};

/// Adds passes of its own to every frame. Listed under "features" in the graphics settings.
class RenderFeature {
public:
    static void Describe(Type<RenderFeature>&) {}
    virtual ~RenderFeature() = default;

    virtual void AddPasses(std::vector<CustomPass*>& queue) = 0;
};

}  // namespace Engine
