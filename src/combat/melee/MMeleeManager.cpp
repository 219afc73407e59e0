/*
 * Runs a character's attacks from choice to contact. Equip events fill the weapon table and the
 * settings in force; TryGetAttackAnimParams then picks an attack from a weapon or from the punch
 * and kick lists. SetAttack stores the attack's data by body part and opens the matching weapon or
 * limb, whose contacts come back through OnDamageHit and OnRecoilHit. Those read the stored data
 * again to build the damage record. Initialized has to run before any of this, since it binds the
 * limbs and loads the defaults.
 */
#include "combat/melee/MMeleeManager.h"

#include "combat/character/MCharacter.h"
#include "combat/character/MCharacterTarget.h"
#include "combat/character/MExtension.h"
#include "combat/equipment/MEquipmentManager.h"
#include "combat/equipment/MMeleeWeaponObject.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"

namespace MCharacterController {
namespace {

/// Any playable attack when there is no distance.
std::shared_ptr<const MMeleeAttackParamsAsset> Pick(MMeleeAttackList& attacks, std::optional<float> distanceSquared) {
    // Empty entries count as reach 0, which lets the sort and its check run over them.
    const auto reach = [](const auto& attack) { return attack ? attack->maxDistanceAttack : 0; };
    // Sorts the caller's list in place, by farthest reach, and only when it is out of order, so
    // later picks skip the work.
    if (!std::ranges::is_sorted(attacks, {}, reach)) std::ranges::stable_sort(attacks, {}, reach);

    const auto suits = [&](const auto& attack) {
        return attack && !attack->mSkillParams.empty() && (!distanceSquared || attack->Reaches(*distanceSquared));
    };
    const auto count = int(std::ranges::count_if(attacks, suits));
    if (count == 0) return nullptr;
    // Each suitable attack is equally likely. With three of them and a draw of 1, the first lowers
    // the counter to 0 and the second is taken; unsuitable ones never touch the counter, because
    // suits is tested first.
    int skipped = Random::Range(0, count);
    return *std::ranges::find_if(attacks, [&](const auto& attack) { return suits(attack) && skipped-- == 0; });
}

// A negative replacement means that the weapon leaves the setting alone, while 0 is a real value
// and is taken.
template <class T>
void OverrideUnlessNegative(T& value, T replacement) {
    if (replacement >= 0) value = replacement;
}

}  // namespace

void MMeleeBodyMember::Describe(Type<MMeleeBodyMember>& type) {
    type.Field("trans", &MMeleeBodyMember::trans)
        .Field("mCharacterMeleeAttackObject", &MMeleeBodyMember::mCharacterMeleeAttackObject)
        .Field("bodyPart", &MMeleeBodyMember::bodyPart);
}

void MMeleeBodyMember::SetActiveAttack(bool active) const {
    if (mCharacterMeleeAttackObject) mCharacterMeleeAttackObject->SetActiveAttack(active);
}

void MMeleeManager::Describe(Type<MMeleeManager>& type) {
    type.Field("mDamage", &MMeleeManager::mDamage)
        .Field("mHitProperties", &MMeleeManager::mHitProperties)
        .Field("mBodyMembers", &MMeleeManager::mBodyMembers)
        .Field("kickShare", &MMeleeManager::kickShare)
        .Field("defaultAttackRange", &MMeleeManager::defaultAttackRange)
        .Field("defaultStaminaCost", &MMeleeManager::defaultStaminaCost)
        .Field("defaultStaminaRecoveryDelay", &MMeleeManager::defaultStaminaRecoveryDelay)
        .Field("defaultDefenseChance", &MMeleeManager::defaultDefenseChance)
        .Field("defaultDefenseRange", &MMeleeManager::defaultDefenseRange)
        .Field("defaultDefenseRate", &MMeleeManager::defaultDefenseRate)
        .Field("defaultDefenseId", &MMeleeManager::defaultDefenseId)
        .Field("defaultDefenseRecoilId", &MMeleeManager::defaultDefenseRecoilId)
        .Field("anim_PunchAttackParams", &MMeleeManager::anim_PunchAttackParams)
        .Field("anim_KickAttackParams", &MMeleeManager::anim_KickAttackParams)
        .Field("anim_AttackCombos", &MMeleeManager::anim_AttackCombos)
        .Field("OnPerfectDodgeEvent", &MMeleeManager::OnPerfectDodgeEvent)
        .Field("OnTrackTargetEvent", &MMeleeManager::OnTrackTargetEvent)
        .Field("OnAttackCompletedEvent", &MMeleeManager::OnAttackCompletedEvent)
        .Field("OnDamageHitEvent", &MMeleeManager::OnDamageHitEvent)
        .Field("OnRecoilHitEvent", &MMeleeManager::OnRecoilHitEvent);
}

void MMeleeManager::Initialized() {
    meleeFighter = Owner().GetComponent<IMMeleeFighter>();
    mCharacterTarget = Owner().GetComponent<MCharacterTarget>();
    // Loads the defaults before the equip handlers are added, so that weapons write over them and
    // not the reverse.
    ChangeMeleeProperties(nullptr);
    inPerfectDodge = false;
    for (const MMeleeBodyMember& member : mBodyMembers) TakeOver(member.mCharacterMeleeAttackObject, false);
    // An attack names some of these limbs or a held weapon; the room is taken now rather than at the first blows.
    currentAttackDatas.reserve(mBodyMembers.size() + 2);

    if (const auto equipment = Owner().GetComponent<MEquipmentManager>()) {
        equipment->OnEquipEvent.Add(this, &MMeleeManager::OnEquipEvent);
        equipment->OnUnequipEvent.Add(this, &MMeleeManager::OnUnequipEvent);
    }
    if (const auto character = Owner().GetComponent<MCharacter>()) {
        // A reset can cut an attack short, so the recoil flag is cleared here as well as at the
        // next opening.
        character->OnResetCharacterEvent.Add(this, [this] { inRecoil = false; });
    }
}

void MMeleeManager::TakeOver(const Ref<MMeleeAttackObject>& attackObject, bool active) {
    if (!attackObject) return;
    // Comes before activation: it sets the manager that OnAttackHit requires and forgets earlier
    // targets, so each opening of a weapon starts with empty lists.
    attackObject->Initialized(this);
    attackObject->SetActiveAttack(active);
}

void MMeleeManager::OnEquipEvent(MEquipmentSlot& slot, MEquipmentObject* equipment) {
    // Equipment that is not a melee weapon gives null here and changes nothing.
    auto* weapon = dynamic_cast<MMeleeWeaponObject*>(equipment);
    if (!weapon) return;
    weaponObjects[slot.mBodyPart] = weapon;
    TakeOver(weapon->mMeleeAttackObject, false);
    ChangeMeleeProperties(weapon);
}

void MMeleeManager::OnUnequipEvent(MEquipmentSlot& slot, MEquipmentObject* equipment) {
    const auto* weapon = dynamic_cast<MMeleeWeaponObject*>(equipment);
    if (!weapon) return;
    weaponObjects.Remove(slot.mBodyPart);
    // Closes the hit boxes, so a swing under way stops hitting once the weapon is put away.
    TakeOver(weapon->mMeleeAttackObject, false);
}

// Only null resets. A weapon writes over the values in force, so whatever it does not override
// stays as it was.
void MMeleeManager::ChangeMeleeProperties(const MMeleeWeaponObject* weaponObject) {
    if (!weaponObject) {
        currentAttackRange = defaultAttackRange;
        currentDefenseChance = defaultDefenseChance;
        currentDefenseRange = defaultDefenseRange;
        currentDefenseRate = defaultDefenseRate;
        currentDefenseId = defaultDefenseId;
        currentDefenseRecoilId = defaultDefenseRecoilId;
        currentStaminaCost = defaultStaminaCost;
        currentStaminaRecoveryDelay = defaultStaminaRecoveryDelay;
        return;
    }
    if (weaponObject->overrideAttackParams) currentAttackRange = weaponObject->attackRange;
    if (weaponObject->overrideDefenseParams) {
        OverrideUnlessNegative(currentDefenseChance, weaponObject->defenseChance);
        OverrideUnlessNegative(currentDefenseRange, weaponObject->defenseRange);
        OverrideUnlessNegative(currentDefenseRate, weaponObject->defenseRate);
    }
    if (weaponObject->anim_OverrideDefenseParams) {
        OverrideUnlessNegative(currentDefenseId, weaponObject->anim_DefenseId);
        OverrideUnlessNegative(currentDefenseRecoilId, weaponObject->anim_DefenseRecoilId);
    }
}

bool MMeleeManager::TryGetAttackAnimParams(float targetDistance_2,
                                           std::shared_ptr<const MMeleeAttackParamsAsset>& attack) {
    attack = nullptr;
    // The first weapon in the map's order that overrides attacks decides alone: its asset is
    // handed out without a distance check, and if it has none the answer is false, with no fall
    // back to punches or kicks.
    for (const auto& [part, weapon] : weaponObjects) {
        if (!weapon || !weapon->anim_OverrideAttackParams) continue;
        attack = weapon->anim_MeleeAttackParams;
        return attack != nullptr;
    }

    MMeleeAttackList &punches = anim_PunchAttackParams, &kicks = anim_KickAttackParams;
    if (punches.empty() && kicks.empty()) return false;
    // With a kickShare of 0.25, a draw of 0.4 tries punches first and a draw of 0.1 tries kicks.
    // An empty list never goes first, since the other is known to have entries.
    const bool punchFirst = (Random::Value() > kickShare || kicks.empty()) && !punches.empty();
    MMeleeAttackList &first = punchFirst ? punches : kicks, &second = punchFirst ? kicks : punches;

    attack = Pick(first, targetDistance_2);
    if (!attack) attack = Pick(second, targetDistance_2);
    if (attack) return true;
    // Nothing reaches, so distance is dropped and a playable attack from the preferred list is
    // offered. It can still be null.
    attack = Pick(first, std::nullopt);
    return false;
}

// Takes the first combo with this index, passing over empty entries; combo is null when none
// matches.
bool MMeleeManager::TryGetAttackComboParams(int comboIndex,
                                            std::shared_ptr<const MMeleeAttackComboAsset>& combo) const {
    const auto found = std::ranges::find_if(anim_AttackCombos,
                                            [=](const auto& each) { return each && each->comboIndex == comboIndex; });
    combo = found == anim_AttackCombos.end() ? nullptr : *found;
    return combo != nullptr;
}

void MMeleeManager::SetAttack(std::span<const MBodyPart> mBodyParts, bool isActive, const MAttackData& attackData) {
    for (const MBodyPart& part : mBodyParts) {
        // Each body part gets its own copy, so that a contact can later be matched to the part
        // that struck.
        SMAttackData forPart(attackData);
        forPart.bodyPart = part;
        forPart.active = isActive;
        SetAttack(forPart);
    }
    // Closing the attack also ends the perfect dodge window, even when no body parts were given.
    if (!isActive) inPerfectDodge = false;
}

void MMeleeManager::SetAttack(const SMAttackData& attackData) {
    // Stored before any hit box opens, because a contact looks its attack up here.
    currentAttackDatas[attackData.bodyPart] = currentAttackData = attackData;
    // A new opening may recoil again.
    if (attackData.active) inRecoil = false;

    if (attackData.attackType == MAttackType::MeleeWeapon) {
        const Ref<MMeleeWeaponObject>* weapon = weaponObjects.Find(attackData.bodyPart);
        // Weapons are bound again at each opening and closing, whereas limbs were bound once in
        // Initialized and are only switched.
        if (weapon && *weapon) TakeOver((*weapon)->mMeleeAttackObject, attackData.active);
    } else {
        const auto member =
            std::ranges::find_if(mBodyMembers, [&](const auto& each) { return each.bodyPart == attackData.bodyPart; });
        if (member != mBodyMembers.end()) member->SetActiveAttack(attackData.active);
    }
    // Runs once for each body part, so an attack with two parts notifies the fighter twice.
    if (meleeFighter) attackData.active ? meleeFighter->OnEnableAttack() : meleeFighter->OnDisableAttack();
}

void MMeleeManager::AttackCompleted(std::span<const MBodyPart>, const MAttackData&) {
    // Cleared before the event, so listeners already see the window closed.
    inPerfectDodge = false;
    OnAttackCompletedEvent.Raise();
}

void MMeleeManager::PerfectDodge(std::span<const MBodyPart>, const MAttackData&) {
    inPerfectDodge = true;
    OnPerfectDodgeEvent.Raise();
}

// Looks up the attack by the striking object's body part, and falls back on the latest attack when
// that part has no entry.
MDamage MMeleeManager::DescribeHit(const SMMeleeHitInfo& hit) const {
    const SMAttackData* forPart = currentAttackDatas.Find(hit.mMeleeAttackObject.mBodyPart);
    MDamage damage = hit.mMeleeAttackObject.mDamage.FreshCopy();
    damage.sender = Owner();
    damage.receiver = hit.targetCollider.Owner();
    damage.hitPoint = hit.hitPoint;
    damage.sMAttackData = forPart ? *forPart : currentAttackData;
    return damage;
}

bool MMeleeManager::OnDamageHit(const SMMeleeHitInfo& hit) {
    MDamage damage = DescribeHit(hit);
    const SMAttackData& attack = damage.sMAttackData;
    // Applies only while a target is set. Another character is refused, but an object without an
    // MCharacter still takes the hit.
    if (attack.targetType == MTargetType::Single && mCharacterTarget && mCharacterTarget->target) {
        const Ref<MCharacter> touched = damage.receiver->GetComponent<MCharacter>();
        if (touched && touched != mCharacterTarget->target) return false;
    }

    // The test against 0 keeps a rate of 0 from knocking even if the draw is exactly 0.
    damage.result_Knock = attack.knockRate > 0 && Random::Value() <= attack.knockRate;
    // A multiplier of 0 or less counts as 1.
    const float multiplier = attack.damageMultiplier > 0 ? attack.damageMultiplier : 1;
    // A template of 10 with an addition of 5 and a multiplier of 2 gives 30. ApplyDamage then adds
    // the attack object's modifier and takes the box's share: with 4 and 50 percent, 17.
    damage.damageValue = multiplier * (damage.damageValue + attack.damageAddition);
    hit.mMeleeAttackObject.ApplyDamage(hit.mMeleeHitBox, hit.targetCollider, damage);
    // ApplyDamage has changed the record in place, so listeners get the delivered value and
    // outcome, also for a blow that was evaded.
    OnDamageHitEvent.Raise(damage);
    return true;
}

bool MMeleeManager::OnRecoilHit(const SMMeleeHitInfo& hit) {
    if (!mHitProperties.useRecoil || !InRecoilRange(hit) || inRecoil) return true;
    const MDamage blow = DescribeHit(hit);
    // Set before the fighter and listeners are told, so a contact arising from their reaction
    // cannot recoil a second time.
    inRecoil = true;
    if (meleeFighter) meleeFighter->OnRecoil(blow.sMAttackData);
    OnRecoilHitEvent.Raise(blow);
    return true;
}

bool MMeleeManager::InRecoilRange(const SMMeleeHitInfo& hit) const {
    // Flattened, so the height of the hit point does not affect the angle.
    const Vec3 direction = ProjectOnPlane(hit.hitPoint - Owner().Position(), Axis::up);
    // The raw difference can cross the full circle: yaw 10 less yaw 350 is -340, though the two
    // lie 20 degrees apart.
    const Vec3 turn = MExtension::NormalizeAngle(ToEuler(LookRotation(direction)) - Owner().EulerAngles());
    return std::abs(turn.y) <= mHitProperties.recoilRange;
}

bool MMeleeManager::CanBlockAttack(Vec3 attackPoint) const {
    // The limit applies to each side and is included, so the default of 90 covers the whole front
    // half.
    return std::abs(MDamageExtension::HitAngle(Owner(), attackPoint, false)) <= currentDefenseRange;
}

}  // namespace MCharacterController
