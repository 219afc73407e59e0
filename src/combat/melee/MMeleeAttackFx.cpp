/*
 * Ties a trail and a swing feedback to the attack object beside them: the trail is drawn while the
 * attack is enabled, and the feedback plays as it begins.
 */
#include "combat/melee/MMeleeAttackFx.h"

#include "combat/melee/MMeleeAttackObject.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/TrailRenderer.h"

namespace MCharacterController {

void MMeleeAttackFx::Describe(Type<MMeleeAttackFx>& type) {
    type.Field("trailRenderer", &MMeleeAttackFx::trailRenderer).Field("swingMMF", &MMeleeAttackFx::swingMMF);
}

void MMeleeAttackFx::OnFirstFrame() {
    if (const Ref<MMeleeAttackObject> attackObject = Owner().GetComponent<MMeleeAttackObject>()) {
        attackObject->OnEnableAttack.Add(this, &MMeleeAttackFx::OnSwing);
        attackObject->OnDisableAttack.Add(this, [this] { SetEmitting(false); });
    }
    // The trail starts switched off, even where there is no attack object to do it later.
    SetEmitting(false);
}

void MMeleeAttackFx::OnSwing() {
    SetEmitting(true);
    if (swingMMF) swingMMF->Play();
}

void MMeleeAttackFx::SetEmitting(bool value) const {
    if (trailRenderer) trailRenderer->SetEmitting(value);
}

}  // namespace MCharacterController
