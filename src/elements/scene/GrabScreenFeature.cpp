/*
 * Queues the two passes and does their work: one publishes the picture under the configured
 * texture name, the other draws the chosen layers.
 */
#include "elements/scene/GrabScreenFeature.h"

namespace MySystem {

void GrabScreenFeature::Settings::Describe(Type<Settings>& type) {
    type.Field("TextureName", &Settings::TextureName).Field("LayerMask", &Settings::LayerMask);
}

void GrabScreenFeature::Describe(Type<GrabScreenFeature>& type) {
    type.Base<RenderFeature>().Field("settings", &GrabScreenFeature::settings);
}

void GrabScreenFeature::AddPasses(std::vector<CustomPass*>& queue) {
    queue.insert(queue.end(), {&grabPass, &renderPass});
}

void GrabScreenFeature::GrabPass::Execute(RenderContext& context) {
    context.PublishPicture(settings.TextureName);
}

void GrabScreenFeature::GrabPass::CleanUp(RenderContext& context) {
    // The texture is released by name, so TextureName has to be the same here as it was in
    // Execute.
    context.ReleaseTexture(settings.TextureName);
}

void GrabScreenFeature::RenderPass::Execute(RenderContext& context) {
    context.DrawRenderers(settings.LayerMask, m_ShaderTagIdList);
}

}  // namespace MySystem
