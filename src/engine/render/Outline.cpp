/*
 * Gathers the skinned renderers at and below an object, so that a line can be drawn round them.
 */
#include "engine/render/Outline.h"

#include "engine/data/Type.h"
#include "engine/render/ModelRenderer.h"

namespace Engine {

void Outline::Describe(Type<Outline>& type) {
    type.Field("renderers", &Outline::renderers).Field("color", &Outline::color).Field("width", &Outline::width);
}

void Outline::CollectSkinnedRenderers() {
    renderers.clear();
    for (const auto& renderer : Owner().GetComponentsInChildren<ModelRenderer>(Inactive::Include)) {
        if (renderer->IsSkinned()) renderers.emplace_back(renderer);
    }
}

void Outline::OnEnable() {
    Listed::OnEnable();
    // A list that is already filled is kept, so models added later need another call to
    // `CollectSkinnedRenderers`.
    if (renderers.empty()) CollectSkinnedRenderers();
}

}  // namespace Engine
