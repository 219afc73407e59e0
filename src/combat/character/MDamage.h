#pragma once

#include "combat/character/MAttackData.h"

namespace MCharacterController {

/// One blow. The sender fills it in and rolls `result_Knock`; the receiver writes the rest of the outcome.
struct MDamage {
    MDamage() = default;
    explicit MDamage(float damageValue) : damageValue(damageValue) {}
    static void Describe(Type<MDamage>& type);

    /// A copy for a new delivery: the same blow, with its outcome still open.
    MDamage FreshCopy() const;
    /// The percentage is clamped to 0..100.
    void ReduceDamage(float reducePercent) { damageValue *= 1 - Clamp01(reducePercent * 0.01f); }

    Ref<SceneObject> sender;
    Ref<SceneObject> receiver;
    Vec3 hitPoint{0};
    /// For a projectile, from where it was fired to where it was aimed.
    Vec3 senderForce{0};
    SMAttackData sMAttackData;
    float damageValue = 10;
    /// What blocking this blow costs the receiver, and the seconds before his stamina then recovers.
    float staminaBlockCost = 5;
    float staminaBlockRecoveryDelay = 1;

    bool result_IsCharacter = false;
    /// False when it was evaded.
    bool result_Hit = true;
    /// False when it was evaded or blocked.
    bool result_HitPass = true;
    bool result_Knock = false;
    bool result_Kill = false;
};

using OnReceiveDamageEvent = Event<MDamage&>;

class IMDamageReceiver {
public:
    virtual void OnReceiveDamage(MDamage& mDamage) = 0;

    /// Before and after the hit points change.
    OnReceiveDamageEvent OnStartReceiveDamageEvent;
    OnReceiveDamageEvent OnEndReceiveDamageEvent;

protected:
    ~IMDamageReceiver() = default;
};

namespace MDamageExtension {

/// Hands the blow to every damage receiver on the object.
void ApplyDamage(const SceneObject& receiver, MDamage& damage);
bool CanReceiveDamage(const SceneObject& receiver);

bool IsFront(const SceneObject& transform, Vec3 position);

/// Whole degrees from straight ahead, positive to the right. Normalised, one of 0, 90, -90 and 180.
float HitAngle(Vec3 localTargetPos, bool normalized);
float HitAngle(const SceneObject& transform, Vec3 hitPoint, bool normalized);

/// Metres above the feet, at most `maxHeight`. Normalised, the band: 0, 0.5 or 1.
float HitHeight(Vec3 localTargetPos, float maxHeight, bool normalized);
float HitHeight(const SceneObject& transform, Vec3 hitPoint, float maxHeight, bool normalized);

}  // namespace MDamageExtension
}  // namespace MCharacterController
