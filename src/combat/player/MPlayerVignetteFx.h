#pragma once

#include "framework/core/Prelude.h"

namespace Engine {
class PostVolume;
class VignetteShaker;
}  // namespace Engine

// Both give the screen's vignette a colour, which stays until the other changes it. Content wires their methods to a
// feedback. What they need they find on their own object, unless content says where it is.

namespace MCharacterController {

class MPlayerPerfectDodgeFx_Vignette : public Component {
public:
    static void Describe(Type<MPlayerPerfectDodgeFx_Vignette>& type);
    void OnPerfectDodgeEvent();

private:
    Ref<PostVolume> volume;
    Color perfectDodgeColor{1, 0, 0, 1};
};

/// Also sets how far the vignette swells, by how hurt the hero is: the level game's, or in a scene without one, the
/// hero above it.
class MPlayerTakeDamageFx_Vignette : public Component {
public:
    static void Describe(Type<MPlayerTakeDamageFx_Vignette>& type);
    void OnTakeDamageEvent();

private:
    Ref<PostVolume> volume;
    Ref<VignetteShaker> vignetteShaker;
    Color takeDamageColor{1, 0, 0, 1};
    /// From the share of hit points lost to the vignette's peak intensity.
    Curve intensityOneAC;
};

}  // namespace MCharacterController
