/*
 * Listens for blows about to land and decides by chance whether to raise the guard. A timer lowers
 * it again, independently of the behaviour's own acting state.
 */
#include "combat/ai/MDefenseBehaviour.h"

#include "combat/abilities/MKnockAbility.h"
#include "combat/abilities/MReactionAbility.h"
#include "combat/ai/MAIController.h"
#include "combat/melee/MMeleeManager.h"
#include "engine/math/Random.h"

namespace MCharacterController {

void MDefenseBehaviour::Initialized(MAIController& owner, int position) {
    AMTimerBehaviour::Initialized(owner, position);
    mMeleeManager = owner.MeleeManager();
    owner.TryGetAbilities(mReactionAbility);
    owner.TryGetAbilities(mKnockAbility);
    owner.OnMelee_PrepareReceiveDamageEvent.Add(this, &MDefenseBehaviour::OnPrepareReceiveDamage);
}

void MDefenseBehaviour::Clear() {
    if (mAIController) mAIController->OnMelee_PrepareReceiveDamageEvent.Remove(this);
}

void MDefenseBehaviour::OnPrepareReceiveDamage() {
    const bool isReeling =
        (mReactionAbility && mReactionAbility->IsActive()) || (mKnockAbility && mKnockAbility->IsActive());
    // A character that is reacting or knocked cannot raise its guard, and stays armed for the next
    // blow.
    if (!mMeleeManager || !isWaittingToActive || isReeling) return;
    // Armed again while the guard is still up: it is kept without a new roll or a new timer.
    if (isDefensing) return SetGuard(true);
    // The chance is in percent: at 30, a draw of 0.25 gives 25 and defends, while 0.4 gives 40 and
    // does not.
    if (Random::Value() * 100 > float(mMeleeManager->currentDefenseChance)) return;
    // Takes actionTime before Reset below draws a different one.
    StartTimer(*this, actionTime, [this] { SetGuard(false); });
    SetGuard(true);
    Reset();
}

void MDefenseBehaviour::SetGuard(bool raised) {
    isDefensing = raised;
    mAIController->SetIsDefense(raised);
}

}  // namespace MCharacterController
