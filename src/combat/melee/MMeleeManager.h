#pragma once

#include <memory>
#include <span>
#include <vector>

#include "combat/character/IMCharacterComponent.h"
#include "combat/character/IMEquipmentEventListener.h"
#include "combat/character/IMMeleeFighter.h"
#include "combat/melee/MHitProperties.h"
#include "combat/melee/MMeleeAttackObject.h"
#include "combat/melee/MMeleeAttackParamsAsset.h"
#include "combat/melee/MTrackData.h"

namespace MCharacterController {

class MCharacterTarget;
class MMeleeWeaponObject;

/// A limb that can strike.
struct MMeleeBodyMember {
    static void Describe(Type<MMeleeBodyMember>& type);
    void SetActiveAttack(bool active) const;

    Ref<SceneObject> trans;
    Ref<MMeleeAttackObject> mCharacterMeleeAttackObject;
    MBodyPart bodyPart;
};

/// A character's melee hub: chooses attacks, opens and closes their hit boxes, turns contacts into damage, and knows
/// how well the character blocks. It must come before the equipment manager, whose first events it has to hear.
class MMeleeManager : public Component, public IMCharacterComponent, public IMEquipmentEventListener {
public:
    static void Describe(Type<MMeleeManager>& type);

    void Initialized() override;
    Ref<IMMeleeFighter> MMeleeFighter() const { return meleeFighter; }

    // Weapons

    void OnEquipEvent(MEquipmentSlot& slot, MEquipmentObject* equipment) override;
    void OnUnequipEvent(MEquipmentSlot& slot, MEquipmentObject* equipment) override;
    /// Takes on what the weapon overrides; without one, goes back to the defaults.
    void ChangeMeleeProperties(const MMeleeWeaponObject* weaponObject);

    // Choosing an attack

    /// False when no attack suits the squared distance. `attack` may then still hold one to play regardless.
    bool TryGetAttackAnimParams(float targetDistance_2, std::shared_ptr<const MMeleeAttackParamsAsset>& attack);
    bool TryGetAttackComboParams(int comboIndex, std::shared_ptr<const MMeleeAttackComboAsset>& combo) const;

    // The marks of an attack's animator state

    void SetAttack(std::span<const MBodyPart> mBodyParts, bool isActive, const MAttackData& attackData);
    void SetAttack(const SMAttackData& attackData);
    void CheckAttack(std::span<const MBodyPart>, const MAttackData&) {}
    void AttackCompleted(std::span<const MBodyPart> mBodyParts, const MAttackData& attackData);
    void TrackTarget(const MTrackData& mTrackData, bool active) { OnTrackTargetEvent.Raise(mTrackData, active); }
    void PerfectDodge(std::span<const MBodyPart> mBodyParts, const MAttackData& attackData);

    // Contacts

    /// False when an attack meant for the target alone has touched somebody else.
    bool OnDamageHit(const SMMeleeHitInfo& hit);
    bool OnRecoilHit(const SMMeleeHitInfo& hit);
    virtual bool InRecoilRange(const SMMeleeHitInfo& hit) const;

    // Defence

    virtual bool CanBreakAttack() const { return false; }
    virtual bool CanBlockAttack(Vec3 attackPoint) const;
    void OnDefense(const MDamage&) {}

    MDamage mDamage;
    MHitProperties mHitProperties;
    std::vector<MMeleeBodyMember> mBodyMembers;
    MMeleeAttackList anim_PunchAttackParams, anim_KickAttackParams;
    std::vector<std::shared_ptr<const MMeleeAttackComboAsset>> anim_AttackCombos;

    // Each setting, and the value in force, which a weapon may have changed.

    /// Metres from which an attack starts without walking up first.
    /// Share of attacks, 0 to 1, that try a kick before a punch. At 0 a kick comes only where no punch is left.
    float kickShare = 0.25f;
    float defaultAttackRange = 3, currentAttackRange = 3;
    float defaultStaminaCost = 20, currentStaminaCost = 20;
    float defaultStaminaRecoveryDelay = 1, currentStaminaRecoveryDelay = 1;
    /// Percent chance that an enemy raises its guard.
    int defaultDefenseChance = 0, currentDefenseChance = 0;
    /// Degrees to either side of the facing within which a blow can be blocked.
    float defaultDefenseRange = 90, currentDefenseRange = 90;
    /// Percent of the damage that a block takes away.
    int defaultDefenseRate = 50, currentDefenseRate = 50;
    int defaultDefenseId = 0, currentDefenseId = 0;
    int defaultDefenseRecoilId = 0, currentDefenseRecoilId = 0;

    /// Dodging this character's attack now counts as perfect.
    bool inPerfectDodge = false;
    /// The running attack has recoiled, and cannot again.
    bool inRecoil = false;

    Event<> OnPerfectDodgeEvent, OnAttackCompletedEvent;
    Event<const MTrackData&, bool> OnTrackTargetEvent;
    OnAttackHitEvent OnDamageHitEvent, OnRecoilHitEvent;

private:
    void TakeOver(const Ref<MMeleeAttackObject>& attackObject, bool active);
    /// The attack object's template, filled in for this contact.
    MDamage DescribeHit(const SMMeleeHitInfo& hit) const;

    Ref<IMMeleeFighter> meleeFighter;
    Ref<MCharacterTarget> mCharacterTarget;
    SMAttackData currentAttackData;
    OrderedMap<MBodyPart, SMAttackData> currentAttackDatas;
    OrderedMap<MBodyPart, Ref<MMeleeWeaponObject>> weaponObjects;
};

}  // namespace MCharacterController
