/*
 * Answers two feedback events, a perfect dodge and damage taken, by recolouring the vignette of a
 * post-processing volume. Each handler fills in its missing references when its event comes and
 * keeps them for the next one. Both then go through Tint, whose answer decides whether the damage
 * handler goes on to set the shaker's peak.
 */
#include "combat/player/MPlayerVignetteFx.h"

#include "combat/levels/GamePlayVeltrixFighterController.h"
#include "combat/player/MPlayerController.h"
#include "engine/feedback/VignetteShaker.h"
#include "engine/render/PostVolume.h"

namespace MCharacterController {
namespace {

/// False for a volume that has been turned right down.
bool Tint(Ref<PostVolume> volume, Color color) {
    // Having no volume counts as success, so the damage handler still sets its shaker when there
    // is no colour to change.
    if (!volume) return true;
    // At weight 0 the colour is left as it was, and the damage handler stops before it reaches the
    // shaker.
    if (volume->weight == 0) return false;
    if (const Ref<Vignette> vignette = volume->FindVignette()) vignette->color = color;
    return true;
}

}  // namespace

void MPlayerPerfectDodgeFx_Vignette::Describe(Type<MPlayerPerfectDodgeFx_Vignette>& type) {
    type.Field("volume", &MPlayerPerfectDodgeFx_Vignette::volume)
        .Field("perfectDodgeColor", &MPlayerPerfectDodgeFx_Vignette::perfectDodgeColor)
        .Method("OnPerfectDodgeEvent", &MPlayerPerfectDodgeFx_Vignette::OnPerfectDodgeEvent);
}

void MPlayerPerfectDodgeFx_Vignette::OnPerfectDodgeEvent() {
    if (!volume) volume = Owner().GetComponent<PostVolume>();
    Tint(volume, perfectDodgeColor);
}

void MPlayerTakeDamageFx_Vignette::Describe(Type<MPlayerTakeDamageFx_Vignette>& type) {
    type.Field("volume", &MPlayerTakeDamageFx_Vignette::volume)
        .Field("vignetteShaker", &MPlayerTakeDamageFx_Vignette::vignetteShaker)
        .Field("takeDamageColor", &MPlayerTakeDamageFx_Vignette::takeDamageColor)
        .Field("intensityOneAC", &MPlayerTakeDamageFx_Vignette::intensityOneAC)
        .Method("OnTakeDamageEvent", &MPlayerTakeDamageFx_Vignette::OnTakeDamageEvent);
}

void MPlayerTakeDamageFx_Vignette::OnTakeDamageEvent() {
    if (!volume) volume = Owner().GetComponent<PostVolume>();
    if (!vignetteShaker) vignetteShaker = Owner().GetComponent<VignetteShaker>();
    // Tint comes first because it is called for its effect too: the colour changes even when no
    // shaker was found.
    if (!Tint(volume, takeDamageColor) || !vignetteShaker) return;
    const auto mode = GamePlays::VeltrixFighter::GamePlayVeltrixFighterController::Instance();
    const Ref<MPlayerController> hero =
        mode ? mode->playerController : Owner().GetComponentInParents<MPlayerController>();
    // The curve is read at the share lost, not the share left: with 30 of 120 hit points left it
    // is read at 1 - 0.25 = 0.75.
    vignetteShaker->remapIntensityOne = intensityOneAC.Evaluate(1 - hero->CurrentHp() / hero->MaxHp());
}

}  // namespace MCharacterController
