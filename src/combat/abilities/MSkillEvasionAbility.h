#pragma once

#include <array>

#include "combat/abilities/AMCharacterSkillAbility.h"
#include "combat/character/MAnimatorEvent.h"
#include "engine/physics/Physics.h"

namespace Engine {
class FeedbackPlayer;
}

namespace MCharacterController {

/// The dodge: one of four ways, or over whoever stands just ahead. It is perfect when an enemy close by is striking.
class MSkillEvasionAbility : public AMCharacterSkillAbility {
public:
    static void Describe(Type<MSkillEvasionAbility>& type);

    void Initiazlied(MCharacter& character, int newPriority) override;
    bool CanBlockAbilityActive(const AMCharacterAbility& ability) const override;
    bool CanStopActiveAbility(const AMCharacterAbility& ability) const override;
    void Active(int slot) override;
    void Deactive(bool forceStop) override;
    bool CanActiveInternal() const override;
    bool CanDeactiveInternal() const override { return true; }

    /// Raised as a dodge begins, and as it proves perfect.
    Event<> OnEvasionEvent, OnPerfectDodgeEvent;

protected:
    void MCharacter_OnAnimatorMovePosition_Callback(float deltaTime) override;

private:
    /// The animator's "Skill Int Data".
    enum Direction { Vault, Forward, Backward, Left, Right };

    static constexpr std::string_view eventName_Evasion = "Evasion";
    static constexpr std::string_view eventName_AddEvasion = "AddEvasion";
    static constexpr std::string_view eventName_RemoveEvasion = "RemoveEvasion";
    static constexpr std::string_view eventName_StartMove = "StartMove";
    static constexpr std::string_view eventName_StopMove = "StopMove";
    static constexpr std::string_view eventName_EvasionCompleted = "EvasionCompleted";

    Direction ChooseDirection() const;
    bool TryVault();
    void OnClipEvent(const std::string& eventName);
    void OnUpdateMark(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& mark);
    void StartPerfectDodgeSearch();
    void StopPerfectDodgeSearch();
    void CheckPerfectDodge();
    bool IsAttackNear();

    /// Metres a second, on top of the clip's own travel.
    float evasionSpeed = 1;
    /// Metres ahead within which a forward dodge becomes a vault.
    float evasionToGroundDistance = 1.5f;
    /// Seconds of game time for which a perfect dodge is looked for, once every sixth of a second. Shorter, never.
    float evasionPerfectDodgeTime = 0.25f;
    float evasionPerfectDodgeDistance = 1.5f;
    TriggerQuery evasionQueryTriggerInteraction = TriggerQuery::Ignore;
    LayerMask characterLM, hitBoxLM;
    Ref<FeedbackPlayer> perfectDodgeMMF;

    bool canCalMovePosition = false;
    Vec3 startForward{0}, startLeft{0}, startMovement{0};
    std::array<RayHit, 2> characterHits;
    std::array<Ref<Collider>, 3> perfectDodgeColliders;
    /// Game time at which the running search ends, and that of its next look.
    double perfectDodgeSearchEnd = 0, nextPerfectDodgeCheck = 0;
};

}  // namespace MCharacterController
