/*
 * Carries a dodge from its choice of direction to the clip's completion event. `Active` fixes the
 * heading and picks one of four ways or a vault; clip events then switch the evasion state and the
 * extra travel on and off. The `AddEvasion` clip event also starts a timed search for attacks
 * close by, which runs in the physics steps until it succeeds, runs out or the dodge ends.
 * `Deactive` clears whatever an interrupted clip left switched on.
 */
#include "combat/abilities/MSkillEvasionAbility.h"

#include "combat/abilities/MReactionAbility.h"
#include "combat/character/MCharacter.h"
#include "combat/melee/MMeleeManager.h"
#include "engine/feedback/FeedbackPlayer.h"

namespace MCharacterController {
namespace {

// Divides the circle into four quarters of 90 degrees, each centred on one way to dodge.
constexpr float cos45 = 0.70710677f;
/// The reaction of a character that is vaulted over.
constexpr int vaultedReactionId = 100;
/// Seconds of game time between two searches for a perfect dodge, the first of them counted from the mark.
constexpr double secondsBetweenDodgeChecks = 1.0 / 6;

}  // namespace

void MSkillEvasionAbility::Describe(Type<MSkillEvasionAbility>& type) {
    type.Base<AMCharacterSkillAbility>()
        .Field("evasionSpeed", &MSkillEvasionAbility::evasionSpeed)
        .Field("evasionToGroundDistance", &MSkillEvasionAbility::evasionToGroundDistance)
        .Field("evasionPerfectDodgeTime", &MSkillEvasionAbility::evasionPerfectDodgeTime)
        .Field("evasionPerfectDodgeDistance", &MSkillEvasionAbility::evasionPerfectDodgeDistance)
        .Field("evasionQueryTriggerInteraction", &MSkillEvasionAbility::evasionQueryTriggerInteraction)
        .Field("characterLM", &MSkillEvasionAbility::characterLM)
        .Field("hitBoxLM", &MSkillEvasionAbility::hitBoxLM)
        .Field("perfectDodgeMMF", &MSkillEvasionAbility::perfectDodgeMMF);
}

void MSkillEvasionAbility::Initiazlied(MCharacter& character, int newPriority) {
    AMCharacterSkillAbility::Initiazlied(character, newPriority);
    // Added once here and not in `Active`, so `Evasion` marks are heard whether or not a dodge is
    // running.
    character.CharacterAnim().OnAnimTriggerUpdateEvent.Add(this, &MSkillEvasionAbility::OnUpdateMark);
    if (perfectDodgeMMF) perfectDodgeMMF->Initialize();
}

bool MSkillEvasionAbility::CanBlockAbilityActive(const AMCharacterAbility& ability) const {
    return ability.Is<AMCharacterSkillAbility>();
}

// Together with the exception that `MSkillBasicAbility` makes for dodges, this lets one break off
// a strike.
bool MSkillEvasionAbility::CanStopActiveAbility(const AMCharacterAbility& ability) const {
    return ability.Is<AMCharacterSkillAbility>();
}

bool MSkillEvasionAbility::CanActiveInternal() const {
    return mCharacter->Motor().IsStableOnGround();
}

void MSkillEvasionAbility::Active(int slot) {
    AMCharacterSkillAbility::Active(slot);
    // The axes are kept from the start, so turning during the dodge does not bend its path.
    startForward = mCharacter->Motor().Forward();
    startLeft = -mCharacter->Motor().Right();
    // Only the direction counts: a stick that is half tilted would otherwise always read as a dodge to the right.
    startMovement = Normalized(mCharacter->cal_MovementDirection);
    // Without any input the dodge goes forward.
    if (startMovement == Vec3(0)) startMovement = startForward;

    const Direction direction = ChooseDirection();
    animParam_AbilityIntData = 0;
    // `TryVault` turns characters and sets off a reaction, so it must run only for a forward
    // dodge; the order of the `&&` sees to that.
    animParam_SkillIntData = direction == Forward && TryVault() ? Vault : direction;
    canCalMovePosition = false;
    mCharacter->SetupRootMotionUseWithBackup(true, true);
    mCharacter->CharacterAnim().OnAnimExecuteEvent.Add(this, &MSkillEvasionAbility::OnClipEvent);
    OnEvasionEvent.Raise();
}

// The dodge may be cut short before its `RemoveEvasion` or `StopMove` event, so everything is
// reset here regardless of how far the clip got. That includes the layers, which only a vault
// changes.
void MSkillEvasionAbility::Deactive(bool forceStop) {
    AMCharacterSkillAbility::Deactive(forceStop);
    animParam_AbilityIntData = 0;
    canCalMovePosition = false;
    mCharacter->SetIsEvasion(false);
    mCharacter->ResetRootMotionUseWithBackup();
    mCharacter->SetLayers(LayerState::Normal);
    mCharacter->CharacterAnim().OnAnimExecuteEvent.Remove(this);
    StopPerfectDodgeSearch();
}

// Input 30 degrees off the facing gives a dot product of 0.87 and counts as forward; at 60 degrees
// it is 0.5, which is neither forward nor backward, and the side decides.
MSkillEvasionAbility::Direction MSkillEvasionAbility::ChooseDirection() const {
    const float ahead = Dot(startForward, startMovement);
    if (ahead > cos45) return Forward;
    if (ahead < -cos45) return Backward;
    // The sign alone decides, or an exact diagonal to the left would count as right.
    return Dot(startLeft, startMovement) > 0 ? Left : Right;
}

bool MSkillEvasionAbility::TryVault() {
    // An empty sweep leaves before anything has been changed, and the dodge stays an ordinary
    // forward one.
    if (mCharacter->Motor().Sweep(startMovement, evasionToGroundDistance, characterHits, characterLM,
                                  evasionQueryTriggerInteraction) == 0) {
        return false;
    }
    mCharacter->SetLayers(LayerState::Evasion);

    const RayHit& nearest = characterHits.front();
    const Ref<MCharacter> other = nearest.collider->Owner().GetComponent<MCharacter>();
    // An obstacle that is no character is faced at the point where it was hit.
    mCharacter->LookToPosition(other ? other->Owner().Position() : nearest.point);
    // `other` is tested before it is asked for the ability, as it may be null here.
    if (Ref<MReactionAbility> reaction; other && other->TryGetAbilities(reaction)) {
        reaction->React(vaultedReactionId);
        other->LookToPosition(mCharacter->Motor().Position());
    }
    return true;
}

void MSkillEvasionAbility::OnClipEvent(const std::string& eventName) {
    if (eventName == eventName_AddEvasion) {
        mCharacter->SetIsEvasion(true);
        StartPerfectDodgeSearch();
    } else if (eventName == eventName_RemoveEvasion) {
        // Ends the evasion state only. The search for a perfect dodge runs on until its own time
        // is up.
        mCharacter->SetIsEvasion(false);
    } else if (eventName == eventName_StartMove) {
        canCalMovePosition = true;
    } else if (eventName == eventName_StopMove) {
        canCalMovePosition = false;
    } else if (eventName == eventName_EvasionCompleted) {
        ForceStop();
    }
}

// A second way to switch the evasion state, by a mark whose `dataString` says which way. Unlike
// the clip event, it starts no search.
void MSkillEvasionAbility::OnUpdateMark(const AnimatorStateInfo&, const MAnimatorEventTriggerData& mark) {
    if (mark.eventName != eventName_Evasion) return;
    if (mark.dataString == eventName_AddEvasion) mCharacter->SetIsEvasion(true);
    if (mark.dataString == eventName_RemoveEvasion) mCharacter->SetIsEvasion(false);
}

void MSkillEvasionAbility::MCharacter_OnAnimatorMovePosition_Callback(float deltaTime) {
    // A vault travels by its clip alone. Other dodges add to theirs: at 1 m/s and a step of 0.02
    // s, 0.02 m.
    if (canCalMovePosition && animParam_SkillIntData != Vault) {
        mCharacter->rootMotion_DeltaPosition += startMovement * (evasionSpeed * deltaTime);
    }
}

void MSkillEvasionAbility::StartPerfectDodgeSearch() {
    // The marks come in a physics step, so this is the time of that step.
    perfectDodgeSearchEnd = Time::Now() + evasionPerfectDodgeTime;
    // With the default of 0.25 s there is a single look, about 0.167 s after the mark, because the
    // next would come at 0.333 s, past the end.
    nextPerfectDodgeCheck = Time::Now() + secondsBetweenDodgeChecks;
    mCharacter->OnFixedUpdateAbilities_Callback.Add(this, &MSkillEvasionAbility::CheckPerfectDodge);
}

void MSkillEvasionAbility::StopPerfectDodgeSearch() {
    mCharacter->OnFixedUpdateAbilities_Callback.Remove(this, &MSkillEvasionAbility::CheckPerfectDodge);
}

void MSkillEvasionAbility::CheckPerfectDodge() {
    // Searched in the physics steps, which come at the same moments of game time at every frame rate: searched in
    // frames, a slow device would look too late, or never, for an attack that a fast one sees.
    const double now = Time::Now();
    if (now >= perfectDodgeSearchEnd) return StopPerfectDodgeSearch();
    // The small tolerance keeps rounding in the summed times from putting a look off by a whole
    // physics step.
    if (now < nextPerfectDodgeCheck - 1e-6) return;
    // Counted from the planned time and not from `now`, so a look that comes late does not delay
    // those after it.
    nextPerfectDodgeCheck += secondsBetweenDodgeChecks;
    if (!IsAttackNear()) return;
    // Stopped before the event is raised, so one search reports at most one perfect dodge.
    StopPerfectDodgeSearch();
    OnPerfectDodgeEvent.Raise();
    if (perfectDodgeMMF) perfectDodgeMMF->Play();
}

bool MSkillEvasionAbility::IsAttackNear() {
    // Returns a view into the shared `perfectDodgeColliders`, which the next call overwrites, so
    // one result must be used up before the next query. The array's size limits each query to
    // three colliders.
    const auto nearby = [this](LayerMask layers, TriggerQuery triggers) {
        const int count = Physics::OverlapSphere(mCharacter->Motor().Position(), evasionPerfectDodgeDistance,
                                                 perfectDodgeColliders, layers, triggers);
        return std::span(perfectDodgeColliders).first(count);
    };
    for (const Ref<Collider>& collider : nearby(hitBoxLM, TriggerQuery::Include)) {
        const Ref<MMeleeHitBox> hitBox = collider->Owner().GetComponent<MMeleeHitBox>();
        // A strike shows itself in one of two ways: by a hit box whose source is tagged as an
        // enemy, or, below, by another character whose melee manager has `inPerfectDodge` set.
        if (hitBox && hitBox->GetSourceTag() == "Enemy") return true;
    }
    for (const Ref<Collider>& collider : nearby(characterLM, TriggerQuery::Ignore)) {
        const Ref<MCharacter> other = collider->Owner().GetComponent<MCharacter>();
        // The sphere is centred on the dodging character, so its own collider may turn up and has
        // to be left out.
        if (other && other != mCharacter && other->MeleeManager() && other->MeleeManager()->inPerfectDodge) return true;
    }
    return false;
}

}  // namespace MCharacterController
