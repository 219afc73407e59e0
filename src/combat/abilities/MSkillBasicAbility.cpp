/*
 * Runs melee attacks from the choice of a target to the completion of each strike. `Active`
 * subscribes to the melee manager and calls `AttackStart`, which either plays a strike or ends the
 * ability and leaves the walk to pathfinding, whose arrival presses the attack again. Hits,
 * tracking data and presses gathered during a strike are shared state, and `OnAttackCompleted`
 * reads the hits and presses to choose between a combo step, a new strike and the end.
 * `ClearChain` wipes the chain's state whenever a new chain starts and when the ability ends.
 */
#include "combat/abilities/MSkillBasicAbility.h"

#include <limits>

#include "combat/abilities/MSkillEvasionAbility.h"
#include "combat/character/MCharacter.h"
#include "combat/character/MCharacterTarget.h"
#include "combat/character/MExtension.h"
#include "combat/melee/MMeleeManager.h"
#include "combat/pathfinding/MCharacterPathfinding.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/math/Random.h"

namespace MCharacterController {
namespace {

// Ranges are squared to match the search's `distanceSquared`, which saves a square root: a range
// of 2 m is compared as 4.
constexpr float Squared(float value) {
    return value * value;
}

}  // namespace

void MSkillBasicAbility::Describe(Type<MSkillBasicAbility>& type) {
    type.Base<AMCharacterSkillAbility>()
        .Field("autoChangeTargetWhenOutOfRange", &MSkillBasicAbility::autoChangeTargetWhenOutOfRange)
        .Field("autoChangeTargetWhenDead", &MSkillBasicAbility::autoChangeTargetWhenDead)
        .Field("autoFlowTargetWhenOutOfRange", &MSkillBasicAbility::autoFlowTargetWhenOutOfRange)
        .Field("maxRange", &MSkillBasicAbility::maxRange)
        .Field("minRange", &MSkillBasicAbility::minRange)
        .Field("closeInShare", &MSkillBasicAbility::closeInShare)
        .Field("cacheActiveDuraction", &MSkillBasicAbility::cacheActiveDuraction)
        .Field("hitTargetMMF", &MSkillBasicAbility::hitTargetMMF)
        .Field("knockTargetMMF", &MSkillBasicAbility::knockTargetMMF)
        .Field("killTargetMMF", &MSkillBasicAbility::killTargetMMF)
        .Field("blockedMMF", &MSkillBasicAbility::blockedMMF);
}

void MSkillBasicAbility::Initiazlied(MCharacter& character, int newPriority) {
    AMCharacterSkillAbility::Initiazlied(character, newPriority);
    character.Owner().Require<MMeleeManager>();
    for (const auto& feedback : {hitTargetMMF, knockTargetMMF, killTargetMMF, blockedMMF}) {
        if (feedback) feedback->Initialize();
    }
}

bool MSkillBasicAbility::CanBlockAbilityActive(const AMCharacterAbility& ability) const {
    // Other skills wait until the attack is over, but a dodge may cut into it.
    return ability.Is<AMCharacterSkillAbility>() && !ability.Is<MSkillEvasionAbility>();
}

bool MSkillBasicAbility::CanActiveInternal() const {
    return mCharacter->Motor().IsStableOnGround();
}

void MSkillBasicAbility::SetCustomActive(bool value) {
    // Only a press is buffered. A release goes straight to the base class and leaves the count and
    // its time alone.
    if (value) {
        ++cacheActiveCount;
        cacheActiveTime = Time::Now();
    }
    AMCharacterSkillAbility::SetCustomActive(value);
}

bool MSkillBasicAbility::CacheActivable() const {
    // With a duration of 0.5, a press at 10.0 s still counts at 10.5 s but not at 10.6 s.
    return cacheActiveCount > 0 && Time::Now() - cacheActiveTime <= cacheActiveDuraction;
}

void MSkillBasicAbility::Active(int slot) {
    AMCharacterSkillAbility::Active(slot);
    // Saves the previous root motion settings, which `ResetRootMotionUseWithBackup` restores in
    // `Deactive`, so the two calls belong together.
    mCharacter->SetupRootMotionUseWithBackup(true, true);
    mCharacter->rootMotion_UseMovePositionWithGravity = false;
    mCharacter->forceLookMatchMove = true;
    if (const Ref<MCharacterTarget> search = mCharacter->CharacterTarget()) search->targetLock = true;

    MMeleeManager& melee = *mCharacter->MeleeManager();
    melee.OnDamageHitEvent.Add(this, &MSkillBasicAbility::OnDamageHit);
    melee.OnAttackCompletedEvent.Add(this, &MSkillBasicAbility::OnAttackCompleted);
    melee.OnTrackTargetEvent.Add(this, &MSkillBasicAbility::OnTrackTarget);
    melee.OnPerfectDodgeEvent.Add(this, &MSkillBasicAbility::OnPerfectDodge);
    AttackStart();  // Last, since it may end the ability.
}

// Has to undo everything `Active` does before `AttackStart`, since an attack with nothing to play,
// or with a target to walk to, ends within the same call that began it.
void MSkillBasicAbility::Deactive(bool forceStop) {
    AMCharacterSkillAbility::Deactive(forceStop);
    ClearChain();
    mCharacter->ResetRootMotionUseWithBackup();
    mCharacter->rootMotion_UseMovePositionWithGravity = true;
    if (const Ref<MCharacterTarget> search = mCharacter->CharacterTarget()) search->targetLock = false;

    MMeleeManager& melee = *mCharacter->MeleeManager();
    melee.OnDamageHitEvent.Remove(this);
    melee.OnAttackCompletedEvent.Remove(this);
    melee.OnTrackTargetEvent.Remove(this);
    melee.OnPerfectDodgeEvent.Remove(this);
}

// Dropping the buffered presses matters at the start too: the press that started the ability went
// through `SetCustomActive` and was counted, and would otherwise buy a second strike.
void MSkillBasicAbility::ClearChain() {
    currentCombo = nullptr;
    comboIndex = currentComboTime = cacheActiveCount = 0;
    isHitTarget = activePerfectDodge = isTracking = false;
    animParam_AbilityIntData = animParam_SkillIntData = animParam_SkillIntData_1 = 0;
}

// Choosing what to do

void MSkillBasicAbility::AttackStart() {
    ClearChain();
    // 0 is passed as the distance when there is no target, and below when the target is out of
    // reach and cannot be followed. In both cases the strike is played without turning to anyone.
    if (!mCharacter->Target()) return Attack(0);

    ReconsiderTarget();
    // Fetched again after `ReconsiderTarget`, which may have changed it.
    MCharacter& target = *mCharacter->Target();
    const float distanceSquared = TargetCalculation(target);
    if (distanceSquared <= Squared(mCharacter->MeleeManager()->currentAttackRange)) {
        Attack(distanceSquared);
    } else if (autoFlowTargetWhenOutOfRange && mCharacter->Pathfinding()) {
        FollowTarget(target);
    } else {
        return Attack(0);
    }
    mCharacter->LookToTarget();
}

// The second test sees the target that the first may have chosen. A replacement for a dead target
// may be at any distance, one for a distant target only within reach. With a reach of 3 and a
// `maxRange` of 2, a target at 2.5 m fails the test (6.25 > 4), and the nearest one within 3 m is
// looked for.
void MSkillBasicAbility::ReconsiderTarget() {
    if (autoChangeTargetWhenDead && mCharacter->Target()->IsDead()) {
        TargetNearest(std::numeric_limits<float>::infinity());
    }

    const float reach = mCharacter->MeleeManager()->currentAttackRange;
    if (autoChangeTargetWhenOutOfRange &&
        TargetCalculation(*mCharacter->Target()) > Squared(std::min(reach, maxRange))) {
        TargetNearest(reach);
    }
}

// If the search finds nobody, the current target stays.
void MSkillBasicAbility::TargetNearest(float maxDistance) {
    MCharacterTarget& search = *mCharacter->CharacterTarget();
    Ref<MCharacter> nearest;
    if (search.TrySearchTarget(mCharacter->Motor().Position(), mCharacter->cal_LookDirection, nearest,
                               SearchTargetType::MinDistance, 0, 180, 0, maxDistance)) {
        search.ChangeTarget(nearest, true);
    }
}

float MSkillBasicAbility::TargetCalculation(const MCharacter& target) const {
    return mCharacter->CharacterTarget()
        ->TargetCalculation(mCharacter->Motor().Position(), mCharacter->cal_LookDirection, target)
        .distanceSquared;
}

// `targetDistance_2` is the squared distance to the target.
void MSkillBasicAbility::Attack(float targetDistance_2) {
    // An attack that does not suit the distance is played all the same.
    std::shared_ptr<const MMeleeAttackParamsAsset> attack;
    mCharacter->MeleeManager()->TryGetAttackAnimParams(targetDistance_2, attack);
    // Fails when no attack was found or the one found has no variant to draw.
    if (!TryPlay(attack)) return ForceStop();
    // Set by the opening strike only. Combo steps go through `TryPlay` directly, so the whole
    // chain keeps looking up the opener's combo.
    comboIndex = attack->comboIndex;
}

// Changes nothing until a variant has been drawn, so a failure leaves the current attack and its
// parameters as they were.
bool MSkillBasicAbility::TryPlay(const std::shared_ptr<const MMeleeAttackParamsAsset>& attack) {
    MSkillParam variant;
    if (!attack || !attack->GetRamdomParam(variant)) return false;
    currentAttackParams = attack;
    animParam_AbilityIntData = attack->abilityIntData;
    animParam_SkillIntData = attack->skillIntData;
    animParam_SkillIntData_1 = variant.skillIntData_1;
    return true;
}

void MSkillBasicAbility::FollowTarget(MCharacter& target) {
    // The walk takes place with the ability ended. `OnReachTarget` asks for it anew on arrival,
    // and `Active` then judges target and distance afresh.
    ForceStop();
    const float reach = mCharacter->MeleeManager()->currentAttackRange;
    MCharacterPathfinding& pathfinding = *mCharacter->Pathfinding();
    // With `closeInShare` at 0.25, about three walks in four stop at the reach, and the rest go on
    // to `minRange`. A reach of 0.5 m is raised to a `minRange` of 0.8, so both cases stop at the
    // same place.
    pathfinding.SetStopDistance(Random::Value() > closeInShare ? std::max(reach, minRange) : minRange);
    pathfinding.SetFollowTarget(target.Owner());
    pathfinding.OnReachDestinationEvent.Add(this, &MSkillBasicAbility::OnReachTarget);
    pathfinding.OnStopPathfindingEvent.Add(this, &MSkillBasicAbility::OnStopFollowing);
}

// Both listeners go when the walk stops, so that a later walk begun by something else does not end
// in an attack.
void MSkillBasicAbility::OnStopFollowing() {
    mCharacter->Pathfinding()->OnReachDestinationEvent.Remove(this);
    mCharacter->Pathfinding()->OnStopPathfindingEvent.Remove(this);
}

// The marks of a running attack

void MSkillBasicAbility::OnAttackCompleted() {
    if (!CacheActivable()) return ForceStop();

    activePerfectDodge = false;
    // However many presses there were, one at most is carried into the next strike.
    cacheActiveCount = cacheActiveCount > 1 ? 1 : 0;
    // The press carried over counts from now, with the full `cacheActiveDuraction` ahead of it.
    cacheActiveTime = Time::Now();
    if (!TryContinueCombo()) AttackStart();

    // `AttackStart` may have ended the ability or begun a walk, and then its cleared parameters
    // must not reach the animator.
    if (!isActive || !IsShown()) return;
    mCharacter->UpdateAnim_AbilityParameters(this, MCharacterAnim::defaultDamping);
    UpdateAnim_SkillParameters();
    mCharacter->CharacterAnim().SetParam_SkillChange(true);
}

bool MSkillBasicAbility::TryContinueCombo() {
    // `isHitTarget` is not reset between steps, so one hit anywhere in the chain keeps the combo
    // open.
    if (!isHitTarget) return false;
    if (!currentCombo && !mCharacter->MeleeManager()->TryGetAttackComboParams(comboIndex, currentCombo)) return false;
    // In a combo of three steps, indices 0, 1 and 2 are played; at 3 this returns false, and the
    // caller begins a new chain.
    if (currentComboTime >= std::ssize(currentCombo->comboParams)) return false;
    return TryPlay(currentCombo->comboParams[currentComboTime++]);
}

void MSkillBasicAbility::OnDamageHit(const MDamage& damage) {
    // Set before the checks below, so striking something that is no character also lets the combo
    // go on.
    isHitTarget = true;
    if (!damage.result_IsCharacter || !damage.result_Hit) return;
    // The first result that has a feedback assigned wins. A blow that both kills and knocks down
    // plays the knock feedback if no kill feedback is set, and `hitTargetMMF` if neither is.
    const Ref<FeedbackPlayer> feedback = !damage.result_HitPass && blockedMMF    ? blockedMMF
                                         : damage.result_Kill && killTargetMMF   ? killTargetMMF
                                         : damage.result_Knock && knockTargetMMF ? knockTargetMMF
                                                                                 : hitTargetMMF;
    if (feedback) feedback->Play(damage.hitPoint);
}

void MSkillBasicAbility::OnTrackTarget(const MTrackData& trackData, bool active) {
    isTracking = active;
    mTrackData = trackData;
}

Ref<MCharacter> MSkillBasicAbility::TrackedTarget() const {
    const Ref<MCharacter> target = mCharacter->Target();
    return isTracking && target && !target->IsDead() ? target : nullptr;
}

// Adds to the clip's own movement and never pushes away from a target that is already too near.
// For a target 3 m off with a `minDistance` of 1, the gap is 2 m; with a `maxMovement` of 6 and a
// step of 0.02 s, 0.12 m of it is covered.
void MSkillBasicAbility::MCharacter_OnAnimatorMovePosition_Callback(float deltaTime) {
    const Ref<MCharacter> target = TrackedTarget();
    if (!target || !mTrackData.enableTrackPosition) return;
    const Vec3 offset = target->Owner().Position() - mCharacter->Motor().Position();
    if (Length(offset) < mTrackData.minDistance) return;
    const Vec3 gap = offset - Normalized(offset) * mTrackData.minDistance;
    mCharacter->rootMotion_DeltaPosition += ClampLength(gap, mTrackData.maxMovement * deltaTime);
}

void MSkillBasicAbility::MCharacter_OnAnimatorMoveRotation_Callback(float) {
    const Ref<MCharacter> target = TrackedTarget();
    if (!target || !mTrackData.enableTrackRotation) return;
    const CharacterMotor& motor = mCharacter->Motor();
    // Flattened onto the motor's ground plane, so that a target higher or lower does not tilt the
    // body. Nothing is left of it when the target is straight above or below, and the turn is
    // skipped.
    const Vec3 direction = Normalized(ProjectOnPlane(target->Owner().Position() - motor.Position(), motor.Up()));
    if (direction == Vec3(0)) return;
    const Quat turn = Inverse(motor.Rotation()) * LookRotation(direction, motor.Up());
    // Assigned, not added: while tracking turns the body, the value held here before is replaced.
    mCharacter->rootMotion_DeltaRotationCalculated =
        MExtension::ScaleAngle(turn, mCharacter->rootMotion_MoveRotationMultiplier);
}

}  // namespace MCharacterController
