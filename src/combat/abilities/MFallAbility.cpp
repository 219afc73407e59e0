/*
 * Starts a fall when the character is off stable ground, not rising and not close above the
 * ground, and follows it through the landing. Active notes the starting position, and the first
 * ground hit turns the height fallen into the landing's strength. After that the animation
 * decides: one event permits the end, another forces it.
 */
#include "combat/abilities/MFallAbility.h"

#include "combat/abilities/AMCharacterSkillAbility.h"
#include "combat/character/MCharacter.h"

namespace MCharacterController {
namespace {

constexpr int falling = 0, touchedDown = 1;
/// Metres above the feet from which the ground is looked for.
constexpr float rayLift = 0.01f;

}  // namespace

void MFallAbility::Describe(Type<MFallAbility>& type) {
    type.Base<AMCharacterAbility>()
        .Field("velocityActiveThreshold", &MFallAbility::velocityActiveThreshold)
        .Field("minFallHeight", &MFallAbility::minFallHeight)
        .Field("velocityNormalize", &MFallAbility::velocityNormalize);
}

bool MFallAbility::CanBlockAbilityActive(const AMCharacterAbility& ability) const {
    return ability.Is<AMCharacterSkillAbility>();
}

bool MFallAbility::CanActive() {
    const CharacterMotor& motor = mCharacter->Motor();
    // With the default of 0.1, a character that has just walked off a ledge at vertical speed 0
    // can fall, while one leaping up at 5 cannot.
    if (motor.IsStableOnGround() || mCharacter->physics_LocalVelocityY >= velocityActiveThreshold) return false;
    // The ray starts a little above the feet so that it does not begin in the surface itself. The
    // lift uses up part of its length: with 0.25, ground is found down to about 0.24 below the
    // feet.
    return minFallHeight == 0 || !Physics::Raycast(motor.Position() + Axis::up * rayLift, -motor.Up(), minFallHeight,
                                                   motor.stableGroundLayers);
}

void MFallAbility::Active(int slot) {
    AMCharacterAbility::Active(slot);
    animParam_AbilityIntData = falling;
    animParam_AbilityFloatData = 0;
    startFallPostion = mCharacter->Motor().Position();
    isLanded = mCharacter->Motor().IsStableOnGround();
    mCharacter->OnGroundHitEvent.Add(this, &MFallAbility::OnGroundHit);
    mCharacter->CharacterAnim().OnAnimExecuteEvent.Add(this, &MFallAbility::OnClipEvent);
    mCharacter->CharacterAnim().OnAnimTriggerExitEvent.Add(this, &MFallAbility::OnExitMark);
}

bool MFallAbility::CanDeactive() {
    // Having landed is not enough if the ground is lost again. Being thrown upwards ends the fall
    // without any landing.
    return (isLanded && mCharacter->Motor().IsStableOnGround()) ||
           mCharacter->physics_LocalVelocityY > velocityActiveThreshold;
}

void MFallAbility::Deactive(bool forceStop) {
    animParam_AbilityIntData = falling;
    animParam_AbilityFloatData = 0;
    isLanded = mCharacter->Motor().IsStableOnGround();
    mCharacter->OnGroundHitEvent.Remove(this);
    mCharacter->CharacterAnim().OnAnimExecuteEvent.Remove(this);
    mCharacter->CharacterAnim().OnAnimTriggerExitEvent.Remove(this);
    AMCharacterAbility::Deactive(forceStop);
}

void MFallAbility::OnGroundHit() {
    // Only the first touch counts; a later one would measure the height anew and change the
    // strength in mid-landing.
    if (animParam_AbilityIntData == touchedDown) return;
    animParam_AbilityIntData = touchedDown;
    const CharacterMotor& motor = mCharacter->Motor();
    // Projecting on the up axis drops the sideways travel: 6 metres down and 8 along count as 6,
    // not 10.
    const float height = Length(Project(motor.Position() - startFallPostion, motor.Up()));
    animParam_AbilityFloatData = Clamp01(velocityNormalize.Evaluate(height));
    if (IsShown()) mCharacter->CharacterAnim().SetParam_AbilityIntData(touchedDown);
}

void MFallAbility::OnClipEvent(const std::string& eventName) {
    // This only permits the end; CanDeactive still asks for stable ground.
    if (eventName == animEvent_FallCompleted) isLanded = true;
    if (eventName == animEvent_LandCompleted) ForceStop();
}

void MFallAbility::OnExitMark(const AnimatorStateInfo&, const MAnimatorEventTriggerData& mark) {
    if (mark.eventName == animEvent_LandCompleted) ForceStop();
}

}  // namespace MCharacterController
