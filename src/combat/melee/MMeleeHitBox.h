#pragma once

#include "framework/core/Prelude.h"

namespace MCharacterController {

class MMeleeAttackObject;

enum class MHitBoxType { Damage = 2, Recoil = 4, All = 6 };

/// A trigger volume of an attack object, switched on only while a damage window is open.
class MMeleeHitBox : public Component {
public:
    static constexpr std::string_view hitBoxLayer = "Ignore Raycast";

    static void Describe(Type<MMeleeHitBox>& type);

    void Initialized(Ref<MMeleeAttackObject> attackObject);
    virtual void SetActiveAttack(bool active);
    virtual bool GetTriggerCondictions(const Collider& other) const;

    /// The collider on the same object unless content names another; a box is added when there is none.
    Collider& Trigger();
    bool Makes(MHitBoxType kind) const { return (int(hitBoxType) & int(kind)) != 0; }
    /// The tag of whoever strikes with it.
    const std::string& GetSourceTag() const;

    Ref<MMeleeAttackObject> mMeleeAttackObject;
    MHitBoxType hitBoxType = MHitBoxType::All;
    float damagePercentage = 100;

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnDrawGizmos() override;

private:
    Ref<Collider> trigger;
    bool canHit = false;
};

}  // namespace MCharacterController
