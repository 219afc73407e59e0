/*
 * Delivers a blow to the receivers on an object and works out where it landed. The overloads that
 * take an object turn the world position into its local space and pass it on to the local
 * versions, so the angle and height bands are set in one place.
 */
#include "combat/character/MDamage.h"

namespace MCharacterController {

void MDamage::Describe(Type<MDamage>& type) {
    type.Field("sMAttackData", &MDamage::sMAttackData)
        .Field("damageValue", &MDamage::damageValue)
        .Field("staminaBlockCost", &MDamage::staminaBlockCost)
        .Field("staminaBlockRecoveryDelay", &MDamage::staminaBlockRecoveryDelay);
}

MDamage MDamage::FreshCopy() const {
    MDamage copy = *this;
    // The knock roll is cleared with the rest, so the sender has to roll again on the copy.
    copy.result_Hit = copy.result_HitPass = true;
    copy.result_IsCharacter = copy.result_Knock = copy.result_Kill = false;
    return copy;
}

namespace MDamageExtension {

void ApplyDamage(const SceneObject& receiver, MDamage& damage) {
    // The receivers share one `damage`, so what one writes into it is seen by the next.
    for (const Ref<IMDamageReceiver>& each : receiver.GetComponents<IMDamageReceiver>()) each->OnReceiveDamage(damage);
}

bool CanReceiveDamage(const SceneObject& receiver) {
    return bool(receiver.GetComponent<IMDamageReceiver>());
}

bool IsFront(const SceneObject& transform, Vec3 position) {
    // Only the sign matters, so nothing is normalised. A position exactly to the side, or on the
    // object itself, gives 0 and counts as front.
    return Dot(transform.Forward(), position - transform.Position()) >= 0;
}

float HitAngle(Vec3 localTargetPos, bool normalized) {
    // With x before z, 0 lies along +z. Truncation happens before the bands are chosen: 45.9
    // becomes 45 and normalises to 0, while -135.5 becomes -135 and normalises to 180.
    const float degrees = std::trunc(std::atan2(localTargetPos.x, localTargetPos.z) * 57.29578f);
    if (!normalized) return degrees;
    if (std::abs(degrees) <= 45) return 0;
    return std::abs(degrees) < 135 ? std::copysign(90.0f, degrees) : 180;
}

float HitAngle(const SceneObject& transform, Vec3 hitPoint, bool normalized) {
    return HitAngle(transform.ToLocalPoint(hitPoint), normalized);
}

float HitHeight(Vec3 localTargetPos, float maxHeight, bool normalized) {
    const float height = Clamp(localTargetPos.y, 0.0f, maxHeight);
    if (!normalized) return height;
    // `maxHeight` must be above 0 here, as it divides. With 2 m, a hit at 0.7 m has the share 0.35
    // and gives 0, one at 1 m gives 0.5, and one at 1.5 m gives 1.
    const float share = height / maxHeight;
    return share < 0.4f ? 0 : share < 0.7f ? 0.5f : 1;
}

float HitHeight(const SceneObject& transform, Vec3 hitPoint, float maxHeight, bool normalized) {
    return HitHeight(transform.ToLocalPoint(hitPoint), maxHeight, normalized);
}

}  // namespace MDamageExtension
}  // namespace MCharacterController
