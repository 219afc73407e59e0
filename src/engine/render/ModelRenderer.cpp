/*
 * Decides which model is drawn for an object and how strongly a flash still colours it. A flash
 * stores only its start and length; its strength is worked out whenever it is asked for.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Model.h"
#include "engine/core/Time.h"
#include "engine/data/Type.h"

namespace Engine {

void ModelRenderer::Describe(Type<ModelRenderer>& type) {
    type.Field("model", &ModelRenderer::model)
        .Field("tint", &ModelRenderer::tint)
        .Field("rim", &ModelRenderer::rim)
        .Field("castShadows", &ModelRenderer::castShadows)
        .Field("shader", &ModelRenderer::shader)
        .Field("passTag", &ModelRenderer::passTag);
}

std::shared_ptr<const Model> ModelRenderer::DrawnModel() const {
    // An animator's model wins even when it is null; `model` is then not used instead.
    if (const auto animator = Owner().GetComponent<Animator>()) return animator->GetModel();
    return model;
}

bool ModelRenderer::IsSkinned() const {
    const auto drawn = DrawnModel();
    return drawn && drawn->IsSkinned();
}

void ModelRenderer::Flash(Color color, float seconds) {
    flashColor = color;
    flashSeconds = seconds;
    flashStart = Time::Unscaled();
}

Color ModelRenderer::CurrentFlash() const {
    // The reversed ends make the factor fall with time: 0.1 s into a 0.4 s flash it is 0.75.
    return flashColor.WithAlpha(flashColor.a * InverseLerp(flashSeconds, 0, float(Time::Unscaled() - flashStart)));
}

}  // namespace Engine
