/*
 * Names the fields of a volume and its vignette for data; a volume may go without a vignette.
 */
#include "engine/render/PostVolume.h"

#include "engine/data/Type.h"

namespace Engine {

void Vignette::Describe(Type<Vignette>& type) {
    type.Field("color", &Vignette::color).Field("intensity", &Vignette::intensity);
}

void PostVolume::Describe(Type<PostVolume>& type) {
    type.Field("weight", &PostVolume::weight).Field("vignette", &PostVolume::vignette);
}

}  // namespace Engine
