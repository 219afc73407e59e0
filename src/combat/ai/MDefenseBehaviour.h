#pragma once

#include "combat/ai/AMTimerBehaviour.h"

namespace MCharacterController {

class MKnockAbility;
class MMeleeManager;
class MReactionAbility;

/// While armed, it may meet a blow with a guard that lasts for its acting time. Being activated only disarms it, so
/// content that wants it ready at all times clears `useActiveAuto`.
class MDefenseBehaviour : public AMTimerBehaviour {
public:
    void Initialized(MAIController& owner, int position) override;
    void Clear() override;

    bool isDefensing = false;

private:
    void OnPrepareReceiveDamage();
    void SetGuard(bool raised);

    Ref<MMeleeManager> mMeleeManager;
    Ref<MReactionAbility> mReactionAbility;
    Ref<MKnockAbility> mKnockAbility;
};

}  // namespace MCharacterController
