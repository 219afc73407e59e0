#pragma once

#include "combat/abilities/AMOverpoweringAbility.h"
#include "combat/character/MAnimatorEvent.h"

namespace Engine {
class FeedbackPlayer;
}

namespace MCharacterController {

/// A burst that knocks down a target close by. It sets itself off once the character has taken enough damage.
class MBossGorvaldRageAbility : public AMOverpoweringAbility {
public:
    static void Describe(Type<MBossGorvaldRageAbility>& type);

    void Initiazlied(MCharacter& character, int newPriority) override;
    void Active(int slot) override;
    void Deactive(bool forceStop) override;

    /// Draws a new threshold and counts from 0.
    void SetupDamageTaken();

private:
    static constexpr std::string_view animEvent_RageCompleted = "RageCompleted";

    void OnEndReceiveDamage(const MDamage& damage);
    void OnExitMark(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& mark);

    /// The range from which the threshold is drawn.
    Vec2 damageTakenToActive{100, 150};
    /// Metres.
    float damageRange = 2.5f;
    Ref<FeedbackPlayer> rageMMF;

    float currentDamageTakenToActive = 0;
    float currentDamageTaken = 0;
};

}  // namespace MCharacterController
