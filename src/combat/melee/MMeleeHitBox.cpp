/*
 * Forwards trigger contacts to the attack object that owns the box. Initialized must run first, as
 * contacts are dropped until it sets canHit; after that, opening and closing only switches the
 * collider.
 */
#include "combat/melee/MMeleeHitBox.h"

#include "combat/melee/MMeleeAttackObject.h"
#include "engine/animation/BoneAttachment.h"
#include "engine/physics/Collider.h"
#include "engine/render/Gizmos.h"

namespace MCharacterController {

void MMeleeHitBox::Describe(Type<MMeleeHitBox>& type) {
    type.Field("mMeleeAttackObject", &MMeleeHitBox::mMeleeAttackObject)
        .Field("trigger", &MMeleeHitBox::trigger)
        .Field("hitBoxType", &MMeleeHitBox::hitBoxType)
        .Field("damagePercentage", &MMeleeHitBox::damagePercentage);
}

void MMeleeHitBox::Initialized(Ref<MMeleeAttackObject> attackObject) {
    // Starts closed, so nothing is touched until an attack opens the box.
    Trigger().SetEnabled(false);
    Trigger().SetTrigger(true);
    // A null argument keeps the attack object that content has named.
    if (attackObject) mMeleeAttackObject = attackObject;
    Owner().SetLayer(Layer::Named(hitBoxLayer));
    // True when the type has either the Damage or the Recoil bit.
    canHit = Makes(MHitBoxType::All);
}

// Looks the collider up once and keeps it.
Collider& MMeleeHitBox::Trigger() {
    if (!trigger) trigger = Owner().GetComponent<Collider>();
    if (!trigger) {
        trigger = Owner().AddComponent<BoxCollider>();
        // The attachment gathers its colliders again, so that it learns of the box just added.
        if (const auto attachment = Owner().GetComponentInParents<BoneAttachment>()) attachment->CollectColliders();
    }
    return *trigger;
}

void MMeleeHitBox::SetActiveAttack(bool active) {
    Trigger().SetEnabled(active);
}

bool MMeleeHitBox::GetTriggerCondictions(const Collider&) const {
    return canHit && mMeleeAttackObject;
}

const std::string& MMeleeHitBox::GetSourceTag() const {
    return mMeleeAttackObject ? mMeleeAttackObject->GetSourceTag() : Owner().Tag();
}

void MMeleeHitBox::OnTriggerEnter(Collider& other) {
    if (GetTriggerCondictions(other)) mMeleeAttackObject->OnAttackHit(*this, other);
}

void MMeleeHitBox::OnDrawGizmos() {
    // Reads the field rather than calling Trigger(), so that drawing never adds a collider.
    const Ref<BoxCollider> box = trigger.As<BoxCollider>();
    if (!box) return;
    const Color color = hitBoxType == MHitBoxType::Damage   ? Color{0, 1, 0, 0.5f}
                        : hitBoxType == MHitBoxType::Recoil ? Color{1, 0, 0, 0.5f}
                                                            : Color{1, 235 / 255.0f, 4 / 255.0f, 0.5f};
    Gizmos::Box(Bounds::FromCenter(box->center, box->size), color, box->Owner().DrawMatrix());
}

}  // namespace MCharacterController
