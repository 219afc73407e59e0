#pragma once

#include "combat/character/MDamage.h"

namespace MCharacterController {

class IMMeleeFighter;

class IMMeleeAttackReceiver {
public:
    /// `attacker` may be null.
    virtual void OnReceiveAttack(MDamage& mDamage, IMMeleeFighter* attacker) = 0;

protected:
    ~IMMeleeAttackReceiver() = default;
};

/// Hears its own attack windows open and close.
class IMMeleeAttackListener {
public:
    virtual void OnEnableAttack() = 0;
    virtual void OnDisableAttack() = 0;

protected:
    ~IMMeleeAttackListener() = default;
};

class IMMeleeFighter : public IMMeleeAttackReceiver, public IMMeleeAttackListener {
public:
    virtual void OnRecoil(const SMAttackData& sMAttackData) = 0;

protected:
    ~IMMeleeFighter() = default;
};

namespace MMeleeExtension {

/// The object's first melee receiver gets the blow, and may block or evade it. Without one, its damage receivers do.
inline void ApplyDamage(const SceneObject& receiver, MDamage& mDamage, IMMeleeFighter* attacker) {
    if (const Ref<IMMeleeAttackReceiver> melee = receiver.GetComponent<IMMeleeAttackReceiver>()) {
        melee->OnReceiveAttack(mDamage, attacker);
    } else {
        MDamageExtension::ApplyDamage(receiver, mDamage);
    }
}

}  // namespace MMeleeExtension
}  // namespace MCharacterController
