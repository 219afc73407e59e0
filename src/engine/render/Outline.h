#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Listed.h"

namespace Engine {

class ModelRenderer;

/// While enabled, draws a line round the silhouettes of some renderers.
class Outline : public Listed<Outline> {
public:
    static void Describe(Type<Outline>& type);

    /// Takes the renderers of all skinned models on this object and below it. Enabling does so when there are none.
    void CollectSkinnedRenderers();

    std::vector<Ref<ModelRenderer>> renderers;
    Color color{1, 0.8f, 0.2f};
    /// In thousandths of the picture's height.
    float width = 4;

protected:
    void OnEnable() override;
};

}  // namespace Engine
