#pragma once

#include "combat/abilities/AMHitAbility.h"
#include "combat/character/MCharacterAnim.h"

namespace MCharacterController {

/// Flinches from a blow that went through without knocking down.
class MReactionAbility : public AMHitAbility {
public:
    static constexpr std::string_view animEvent_Reaction_Completed = "Reaction_Completed";
    static constexpr int animParam_ReactionForce = AnimatorHash("Reaction Force");
    static constexpr int animParam_Hit = AnimatorHash("Hit");

    static void Describe(Type<MReactionAbility>& type);

    bool CanBlockAbilityActive(const AMCharacterAbility& ability) const override;
    bool CanStopActiveAbility(const AMCharacterAbility& ability) const override;
    void Active(int slot) override;
    void Deactive(bool forceStop) override;

    /// Plays that reaction although no blow has landed, unless an ability blocks it.
    void React(int reactionID);

private:
    void OnEndReceiveDamage(const MDamage& damage) override;
    bool Answers(const MDamage& damage) const override;
    void ChooseAnimation(const MDamage& damage) override;
    void OnExitMark(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& mark);
    void ShowWeb(bool shown) const;

    /// The reaction during which `veltrixWeb` is shown on the character.
    int veltrixWebInt = 110;
    Ref<SceneObject> veltrixWeb;
};

}  // namespace MCharacterController
