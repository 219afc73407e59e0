#pragma once

#include <vector>

#include "combat/character/MDamage.h"
#include "combat/melee/MTrackData.h"
#include "engine/animation/StateBehaviour.h"

namespace MCharacterController {

class MMeleeManager;

/// Times a blow: reports the marks of an attack state to the character's melee manager. Leaving the state closes
/// whatever is still open, so an interrupted attack hurts nobody afterwards.
class MMeleeAttackAnimatorEventTrigger : public StateBehaviour {
public:
    static void Describe(Type<MMeleeAttackAnimatorEventTrigger>& type);
    std::unique_ptr<StateBehaviour> Clone() const override;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

private:
    void SetDamagable(bool open);
    void SetTracking(bool open);
    void CheckDamage();
    void Complete();
    void PerfectDodge();

    // Marks are in percent of the state.

    /// A window shorter than a physics step may be stepped over.
    float startDamagable = 5, endDamagable = 95;
    bool checkDamageEvent = true;
    float checkDamage = 50;
    bool completedEvent = true;
    float attackCompleted = 100;
    std::vector<MBodyPart> bodyParts;
    MAttackData attackData;
    MTrackData trackData;
    bool perfectDodgeEvent = true;
    float perfectDodgeNormalize = 0;

    bool isAttacking = false, isActiveDamagable = false, isCheckedDamage = false;
    bool isTracking = false, isPerfectDodge = false;
    Ref<MMeleeManager> meleeManager;
};

}  // namespace MCharacterController
