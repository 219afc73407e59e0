#pragma once

#include <memory>

#include "engine/data/Type.h"
#include "engine/math/Color.h"

namespace Engine {

class Texture;

/// The sky, and the air between it and the camera.
struct Sky {
    static void Describe(Type<Sky>& type);

    Color zenith{0.2f, 0.45f, 0.85f};
    Color middle{0.45f, 0.7f, 0.95f};
    Color horizon{0.8f, 0.9f, 0.97f};

    Color sunDisc{1, 0.99f, 0.92f};
    /// The disc's radius in degrees.
    float sunSize = 2.5f;
    /// The haze round the sun; alpha is its strength.
    Color sunGlow{1, 0.95f, 0.8f, 0.6f};

    Color clouds{1, 1, 1, 0.9f};
    /// 0 is a clear sky and 1 an overcast one.
    float cloudCover = 0.4f;
    /// Brightness, 0..1.
    float stars = 0;

    /// Also the colour below the horizon. Alpha is the most that the fog hides.
    Color fog{0.78f, 0.87f, 0.95f};
    /// Metres from the camera.
    float fogStart = 25;
    float fogEnd = 220;

    /// The light on edges that turn away from the camera; alpha is its strength.
    Color rim{0.85f, 0.93f, 1, 0.6f};
    /// White light from the camera on whatever takes rim light, which keeps fighters clear against a low sun or at
    /// night.
    float fill = 0.06f;
};

enum class AmbientMode {
    /// The sky's own zenith, horizon and fog colours.
    Skybox,
    /// The three ambient colours, for faces that look up, sideways and down.
    Trilight,
    /// The ambient sky colour from all sides.
    Flat,
};

/// The light that comes from no `Light`. Set the fields of `Lighting::Current()`.
struct Lighting {
    static Lighting& Current();

    /// Without one, a default `Sky` is drawn.
    std::shared_ptr<Sky> skybox;
    /// What edges reflect: its mean colour tints the rim light.
    std::shared_ptr<Texture> customReflection;
    AmbientMode ambientMode = AmbientMode::Trilight;
    Color ambientSkyColor{0.6f, 0.68f, 0.82f};
    Color ambientEquatorColor{0.58f, 0.6f, 0.7f};
    Color ambientGroundColor{0.46f, 0.42f, 0.42f};
};

}  // namespace Engine
