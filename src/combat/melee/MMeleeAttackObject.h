#pragma once

#include <vector>

#include "combat/character/MDamage.h"
#include "combat/melee/MMeleeHitBox.h"

namespace MCharacterController {

class MMeleeManager;

using OnAttackHitEvent = Event<const MDamage&>;

struct SMMeleeHitInfo {
    MMeleeAttackObject& mMeleeAttackObject;
    MMeleeHitBox& mMeleeHitBox;
    Vec3 hitPoint;
    Collider& targetCollider;
};

/// The striking end of a limb or a weapon. While it is active, each of its hit boxes hits each object once.
class MMeleeAttackObject : public Component {
public:
    static void Describe(Type<MMeleeAttackObject>& type);

    /// May be called again, to change the manager and to forget who has been hit.
    virtual void Initialized(Ref<MMeleeManager> manager);
    virtual void SetActiveAttack(bool active);
    virtual void OnAttackHit(MMeleeHitBox& hitBox, Collider& other);
    /// Scales, rounds and delivers the damage, whose outcome the receiver fills in. False when it was evaded.
    virtual bool ApplyDamage(MMeleeHitBox& hitBox, Collider& other, MDamage& damage);

    bool IsActive() const { return isActive; }
    const std::string& GetSourceTag() const;
    /// The point of the touched collider's bounds that lies nearest to a corner of the hit box's.
    static Vec3 CalculationHitPoint(MMeleeHitBox& hitBox, const Collider& other);

    MBodyPart mBodyPart;
    /// The template of every hit.
    MDamage mDamage;
    /// Added after the attack's multiplier, before the hit box's percentage.
    float damageModifier = 0;

    Event<> OnEnableAttack, OnDisableAttack;
    /// These two carry the template.
    OnAttackHitEvent OnDamageHitEvent, OnRecoilHitEvent;
    /// Carries the delivered record, when some damage went through.
    OnAttackHitEvent OnPassDamageEvent;

private:
    void ForgetTargets();

    std::vector<Ref<MMeleeHitBox>> mMeleeHitBoxes;

    Ref<MMeleeManager> mMeleeManager;
    bool isInitialized = false, isActive = false;
    /// What each hit box has hit in this activation.
    OrderedMap<Ref<MMeleeHitBox>, std::vector<Ref<SceneObject>>> targetColliders;
};

}  // namespace MCharacterController
