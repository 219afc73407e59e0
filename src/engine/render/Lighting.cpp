/*
 * Names the sky's fields for data, and gives access to the lighting that is in force.
 */
#include "engine/render/Lighting.h"

#include "engine/core/AppLocal.h"
#include "engine/data/Type.h"

namespace Engine {

void Sky::Describe(Type<Sky>& type) {
    type.Field("zenith", &Sky::zenith)
        .Field("middle", &Sky::middle)
        .Field("horizon", &Sky::horizon)
        .Field("sunDisc", &Sky::sunDisc)
        .Field("sunSize", &Sky::sunSize)
        .Field("sunGlow", &Sky::sunGlow)
        .Field("clouds", &Sky::clouds)
        .Field("cloudCover", &Sky::cloudCover)
        .Field("stars", &Sky::stars)
        .Field("fog", &Sky::fog)
        .Field("fogStart", &Sky::fogStart)
        .Field("fogEnd", &Sky::fogEnd)
        .Field("rim", &Sky::rim)
        .Field("fill", &Sky::fill);
}

// Hands out a reference, so what callers set here is what the renderer finds when it next draws
// the world.
Lighting& Lighting::Current() {
    return AppLocal<Lighting>();
}

}  // namespace Engine
