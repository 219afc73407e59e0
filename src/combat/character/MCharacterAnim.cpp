/*
 * Feeds character state to the animator and passes the animator's events on to subscribers. A
 * float or integer setter compares its argument with a cached copy, writes only on a difference
 * and then refreshes the copy; the two change flags bypass the cache. Smoothed floats cache what
 * the animator reports after damping, not the goal, so a caller has to repeat the call each frame
 * until it returns false. In the other direction, clip events and state marks are raised again as
 * events of this component. Initiazlied must run before any setter, because they all write through
 * the animator it fetches.
 */
#include "combat/character/MCharacterAnim.h"

#include "engine/animation/Animator.h"

namespace MCharacterController {
namespace {

// The animator is addressed by the hash of the parameter's name, so each string has to match that
// name letter for letter.
constexpr int animParam_Horizontal = AnimatorHash("Horizontal");
constexpr int animParam_Forward = AnimatorHash("Forward");
constexpr int animParam_Pitch = AnimatorHash("Pitch");
constexpr int animParam_Yaw = AnimatorHash("Yaw");
constexpr int animParam_Speed = AnimatorHash("Speed");
constexpr int animParam_Height = AnimatorHash("Height");
constexpr int animParam_IsMoving = AnimatorHash("Is Moving");
constexpr int animParam_IsAiming = AnimatorHash("Is Aiming");
constexpr int animParam_AbilityChange = AnimatorHash("Abiliti Change");
constexpr int animParam_AbilityID = AnimatorHash("Ability ID");
constexpr int animParam_AbilityIntData = AnimatorHash("Abiliti Int Data");
constexpr int animParam_AbilityFloatData = AnimatorHash("Abiliti Float Data");
constexpr int animParam_SkillChange = AnimatorHash("Skill Change");
constexpr int animParam_SkillIntData = AnimatorHash("Skill Int Data");
constexpr int animParam_SkillIntData_1 = AnimatorHash("Skill Int Data 1");

// Seconds.
constexpr float default_HorizontalDampingTime = 0.1f;
constexpr float default_ForwardDampingTime = 0.1f;
constexpr float default_PitchDampingTime = 0.1f;
constexpr float default_YawDampingTime = 0.1f;
constexpr float default_SpeedDampingTime = 0.1f;

/// A smoothed value this near its goal is taken to be there, so that the writes come to an end.
constexpr float paramMinValue = 0.001f;

}  // namespace

void MCharacterAnim::Describe(Type<MCharacterAnim>& type) {
    type.Field("OnAnimExecuteEvent", &MCharacterAnim::OnAnimExecuteEvent)
        .Field("OnAnimTriggerEnterEvent", &MCharacterAnim::OnAnimTriggerEnterEvent)
        .Field("OnAnimTriggerExitEvent", &MCharacterAnim::OnAnimTriggerExitEvent)
        .Field("OnAnimTriggerUpdateEvent", &MCharacterAnim::OnAnimTriggerUpdateEvent);
}

// Subscribes ExecuteEvent to the animator's clip events, which is how a clip event ends up in
// OnAnimExecuteEvent.
void MCharacterAnim::Initiazlied() {
    anim = Owner().Require<Animator>();
    anim->clipEvent.Add(this, &MCharacterAnim::ExecuteEvent);
}

// A negative dampingTime selects defaultDampingTime and also allows the final snap. With a goal of
// 1 and a cached 0.9995, the gap of 0.0005 is within paramMinValue, so exactly 1 is written and
// the next call returns false. An explicit dampingTime of 0 or more always takes the damped write
// and never snaps.
bool MCharacterAnim::WriteSmoothed(int id, float& cached, float value, float deltaTime, float dampingTime,
                                   float defaultDampingTime) {
    if (value == cached) return false;
    if (dampingTime < 0 && std::abs(cached - value) <= paramMinValue) {
        anim->SetFloat(id, value);
    } else {
        anim->SetFloat(id, value, dampingTime < 0 ? defaultDampingTime : dampingTime, deltaTime);
    }
    // Reads back the damped value. Caching the goal instead would make the next call return at
    // once and leave the animator partway.
    cached = anim->GetFloat(id);
    return true;
}

// Here a negative dampingTime means an undamped write, not a default smoothing time. Whatever the
// branch, a result closer to zero than paramMinValue becomes exactly 0: a reading of 0.0004 or
// -0.0004 is replaced by 0.
bool MCharacterAnim::WriteSnappingToZero(int id, float& cached, float value, float deltaTime, float dampingTime) {
    if (value == cached) return false;
    if (dampingTime < 0) {
        anim->SetFloat(id, value);
    } else {
        anim->SetFloat(id, value, dampingTime, deltaTime);
    }
    // Damping towards 0 can linger at tiny values; this ends it, and the cache is read afterwards
    // so that it holds the snapped value.
    if (std::abs(anim->GetFloat(id)) < paramMinValue) anim->SetFloat(id, 0);
    cached = anim->GetFloat(id);
    return true;
}

// Serves the values that are not smoothed. The caches start at 0 or false, so a first call with
// that value writes nothing and returns false.
template <class T>
bool MCharacterAnim::Write(int id, T& cached, T value) {
    if (value == cached) return false;
    cached = value;
    anim->SetInteger(id, value);
    return true;
}

bool MCharacterAnim::SetParam_Horizontal(float value, float deltaTime, float dampingTime) {
    return WriteSmoothed(animParam_Horizontal, paramValue_horizontal, value, deltaTime, dampingTime,
                         default_HorizontalDampingTime);
}

bool MCharacterAnim::SetParam_Forward(float value, float deltaTime, float dampingTime) {
    return WriteSmoothed(animParam_Forward, paramValue_Forward, value, deltaTime, dampingTime,
                         default_ForwardDampingTime);
}

bool MCharacterAnim::SetParam_Pitch(float value, float deltaTime, float dampingTime) {
    return WriteSmoothed(animParam_Pitch, paramValue_Pitch, value, deltaTime, dampingTime, default_PitchDampingTime);
}

bool MCharacterAnim::SetParam_Yaw(float value, float deltaTime, float dampingTime) {
    return WriteSmoothed(animParam_Yaw, paramValue_Yaw, value, deltaTime, dampingTime, default_YawDampingTime);
}

bool MCharacterAnim::SetParam_Speed(float value, float deltaTime, float dampingTime) {
    return WriteSmoothed(animParam_Speed, paramValue_Speed, value, deltaTime, dampingTime, default_SpeedDampingTime);
}

// defaultDamping is negative, so the undamped branch runs and the delta time of 0 is not used.
bool MCharacterAnim::SetParam_Height(float value) {
    return WriteSnappingToZero(animParam_Height, paramValue_Height, value, 0, defaultDamping);
}

bool MCharacterAnim::SetParam_IsMoving(bool value) {
    Write(animParam_IsMoving, paramValue_IsMoving, value);
    return value;
}

bool MCharacterAnim::SetParam_IsAiming(bool value) {
    Write(animParam_IsAiming, paramValue_IsAiming, value);
    return value;
}

// Not cached, so a repeated true reaches the animator again.
void MCharacterAnim::SetParam_AbilityChange(bool value) {
    anim->SetBool(animParam_AbilityChange, value);
}

void MCharacterAnim::SetParam_SkillChange(bool value) {
    anim->SetBool(animParam_SkillChange, value);
}

// The id goes in before the flag, so whatever reacts to the flag finds the new id. Going from 3 to
// 5 writes both; setting 5 again returns false and leaves the flag alone.
bool MCharacterAnim::SetParam_AbilityID(int value) {
    if (!Write(animParam_AbilityID, paramValue_AbilityID, value)) return false;
    SetParam_AbilityChange(true);
    return true;
}

bool MCharacterAnim::SetParam_AbilityIntData(int value) {
    return Write(animParam_AbilityIntData, paramValue_AbilityIntData, value);
}

bool MCharacterAnim::SetParam_AbilityFloatData(float value, float deltaTime, float dampingTime) {
    return WriteSnappingToZero(animParam_AbilityFloatData, paramValue_AbilityFloatData, value, deltaTime, dampingTime);
}

bool MCharacterAnim::SetParam_SkillIntData(int value) {
    return Write(animParam_SkillIntData, paramValue_SkillIntData, value);
}

bool MCharacterAnim::SetParam_SkillIntData_1(int value) {
    return Write(animParam_SkillIntData_1, paramValue_SkillIntData_1, value);
}

// Like the two handlers below, it forwards its arguments unchanged and stores nothing, so a mark
// raised before a listener subscribes is not replayed.
void MCharacterAnim::ExcuteTriggerEnterEvent(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& data) {
    OnAnimTriggerEnterEvent.Raise(state, data);
}

void MCharacterAnim::ExcuteTriggerExitEvent(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& data) {
    OnAnimTriggerExitEvent.Raise(state, data);
}

void MCharacterAnim::ExcuteTriggerUpdateEvent(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& data) {
    OnAnimTriggerUpdateEvent.Raise(state, data);
}

}  // namespace MCharacterController
