#include "combat/melee/MMeleeAttackFx.h"

#include "combat/melee/MMeleeAttackObject.h"
#include "engine/render/TrailRenderer.h"

namespace MCharacterController {

void MMeleeAttackFx::Describe(Type<MMeleeAttackFx>& type) {
    type.Field("trailRenderer", &MMeleeAttackFx::trailRenderer);
}

void MMeleeAttackFx::OnFirstFrame() {
    if (const Ref<MMeleeAttackObject> attackObject = Owner().GetComponent<MMeleeAttackObject>()) {
        attackObject->OnEnableAttack.Add(this, [this] { SetEmitting(true); });
        attackObject->OnDisableAttack.Add(this, [this] { SetEmitting(false); });
    }
    SetEmitting(false);
}

void MMeleeAttackFx::SetEmitting(bool value) const {
    if (trailRenderer) trailRenderer->SetEmitting(value);
}

}  // namespace MCharacterController
