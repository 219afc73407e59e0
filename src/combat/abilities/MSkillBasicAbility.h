#pragma once

#include <memory>
#include <optional>

#include "combat/abilities/AMCharacterSkillAbility.h"
#include "combat/character/MDamage.h"
#include "combat/melee/MTrackData.h"

namespace Engine {
class FeedbackPlayer;
}

namespace MCharacterController {

struct MMeleeAttackComboAsset;
struct MMeleeAttackParamsAsset;

/// The melee attack. It strikes a target in reach and walks up to one that is not. A press during a strike is kept for
/// its completion mark, where it leads into the combo's next step if the chain has hit, and a new strike if not.
class MSkillBasicAbility : public AMCharacterSkillAbility {
public:
    static void Describe(Type<MSkillBasicAbility>& type);

    void Initiazlied(MCharacter& character, int newPriority) override;
    bool CanBlockAbilityActive(const AMCharacterAbility& ability) const override;
    void Active(int slot) override;
    void Deactive(bool forceStop) override;
    bool CanActiveInternal() const override;
    bool CanDeactiveInternal() const override { return true; }
    /// Setting it also counts as a buffered press.
    void SetCustomActive(bool value) override;

    /// A buffered press is still fresh.
    bool CacheActivable() const;

protected:
    void MCharacter_OnAnimatorMovePosition_Callback(float deltaTime) override;
    void MCharacter_OnAnimatorMoveRotation_Callback(float deltaTime) override;

private:
    void ClearChain();
    void AttackStart();
    void ReconsiderTarget();
    void TargetNearest(float maxDistance);
    float TargetCalculation(const MCharacter& target) const;
    void Attack(float targetDistance_2);
    bool TryPlay(const std::shared_ptr<const MMeleeAttackParamsAsset>& attack);
    bool TryContinueCombo();
    void FollowTarget(MCharacter& target);
    Ref<MCharacter> TrackedTarget() const;

    void OnReachTarget() { SetCustomActive(true); }
    void OnStopFollowing();
    void OnAttackCompleted();
    void OnDamageHit(const MDamage& damage);
    void OnTrackTarget(const MTrackData& trackData, bool active);
    void OnPerfectDodge() { activePerfectDodge = true; }

    bool autoChangeTargetWhenOutOfRange = true, autoChangeTargetWhenDead = true, autoFlowTargetWhenOutOfRange = true;
    /// Metres. A nearer target is looked for when the current one is beyond this.
    float maxRange = 2;
    /// Metres. A share of the walks, `closeInShare`, goes on until the target is this near.
    float minRange = 0.8f;
    /// 0 to 1: the share of walks to a target that stop at `minRange` rather than at the attack's reach.
    float closeInShare = 0.25f;
    /// Seconds of game time for which a buffered press counts. In real time, the slow motion of a blow would eat into
    /// it, and a press made just before the blow would expire while the game stood nearly still.
    float cacheActiveDuraction = 0.5f;
    Ref<FeedbackPlayer> hitTargetMMF, knockTargetMMF, killTargetMMF, blockedMMF;

    int cacheActiveCount = 0;
    double cacheActiveTime = 0;

    bool isHitTarget = false;
    bool activePerfectDodge = false;
    int comboIndex = -1;
    std::shared_ptr<const MMeleeAttackParamsAsset> currentAttackParams;
    std::shared_ptr<const MMeleeAttackComboAsset> currentCombo;
    /// Steps of the combo that have been played.
    int currentComboTime = 0;

    bool isTracking = false;
    MTrackData mTrackData;
};

}  // namespace MCharacterController
