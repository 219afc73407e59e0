#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Listed.h"

namespace Engine {

/// A tint that closes in from the edges of the screen.
struct Vignette : Object {
    static void Describe(Type<Vignette>& type);

    Color color{0, 0, 0, 1};
    /// 0 shows nothing; at 1 it nearly reaches the middle.
    float intensity = 0;
};

/// Effects over the whole 3D picture.
class PostVolume : public Listed<PostVolume> {
public:
    static void Describe(Type<PostVolume>& type);

    /// Empty when the volume has none. Changing it changes this volume alone.
    Ref<Vignette> FindVignette() { return vignette ? &*vignette : nullptr; }

    /// 0..1; scales every effect.
    float weight = 1;
    std::optional<Vignette> vignette;
};

}  // namespace Engine
