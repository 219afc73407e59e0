/*
 * Ties each setting of a light to the name by which data refers to it.
 */
#include "engine/render/Light.h"

#include "engine/data/Type.h"

namespace Engine {

void Light::Describe(Type<Light>& type) {
    type.Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("halo", &Light::halo);
}

}  // namespace Engine
