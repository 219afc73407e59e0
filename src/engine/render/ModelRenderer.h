#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Listed.h"

namespace Engine {

struct Model;

/// Draws a model at its object. With an `Animator` on the same object, it draws that one's model in its pose.
class ModelRenderer : public Listed<ModelRenderer> {
public:
    static void Describe(Type<ModelRenderer>& type);

    /// Null when there is nothing to draw.
    std::shared_ptr<const Model> DrawnModel() const;
    bool IsSkinned() const;

    /// Paints the model over with `color`, as strongly as its alpha, and fades back over real `seconds`.
    void Flash(Color color, float seconds);
    Color CurrentFlash() const;

    std::shared_ptr<Model> model;
    /// Multiplies the model's colours. An alpha below 1 makes it transparent.
    Color tint;
    /// How much rim and fill light it takes. Scenery wants 0: on a floor it shows as haze.
    float rim = 1;
    bool castShadows = true;
    /// The key of a shader to use in place of the lit one.
    std::string shader;
    /// When set, only a custom pass that asks for this tag draws the model.
    std::string passTag;

private:
    Color flashColor{1, 1, 1, 0};
    float flashSeconds = 0;
    double flashStart = 0;
};

}  // namespace Engine
