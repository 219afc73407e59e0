/*
 * Holds the settings and both passes in one object. The passes refer to the settings instead of
 * copying them, so values loaded after construction still reach them. AddPasses hands out pointers
 * to the pass members, so the feature must outlive their use in the queue.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/RenderFeature.h"
#include "framework/core/Prelude.h"

namespace MySystem {

/// Copies the picture once the transparent objects are in it, then draws some layers on top, whose shaders can read
/// that copy: for glass and heat haze.
class GrabScreenFeature : public RenderFeature {
public:
    struct Settings {
        static void Describe(Type<Settings>& type);

        std::string TextureName = "_GrabPassTransparent";
        Engine::LayerMask LayerMask;
    };

    static void Describe(Type<GrabScreenFeature>& type);

    GrabScreenFeature() = default;
    // A copied pass would go on referring to the settings of the object it was copied from.
    GrabScreenFeature(const GrabScreenFeature&) = delete;
    GrabScreenFeature& operator=(const GrabScreenFeature&) = delete;

    void AddPasses(std::vector<CustomPass*>& queue) override;

    Settings settings;

private:
    class GrabPass : public CustomPass {
    public:
        explicit GrabPass(const Settings& settings) : CustomPass(PassEvent::afterTransparents), settings(settings) {}
        void Execute(RenderContext& context) override;
        void CleanUp(RenderContext& context) override;

    private:
        const Settings& settings;
    };

    class RenderPass : public CustomPass {
    public:
        // One step after the grab's event, so that the copy is made before these layers are drawn.
        explicit RenderPass(const Settings& settings)
            : CustomPass(PassEvent::afterTransparents + 1), settings(settings) {}
        void Execute(RenderContext& context) override;

    private:
        const Settings& settings;
        std::vector<std::string> m_ShaderTagIdList{"SRPDefaultUnlit", "UniversalForward", "LightweightForward"};
    };

    GrabPass grabPass{settings};
    RenderPass renderPass{settings};
};

}  // namespace MySystem
