/*
 * Runs a jump in two phases: a crouch that begins in Active, and a leap that begins when the
 * clip's event arrives. The event frees the character from the ground, adds the upward velocity
 * and counts the take-off. The jump ends when the character sinks or touches the ground after
 * take-off, and its upward speed is passed to the animator until then.
 */
#include "combat/abilities/MJumpAbility.h"

#include "combat/abilities/AMCharacterSkillAbility.h"
#include "combat/abilities/MFallAbility.h"
#include "combat/character/MCharacter.h"

namespace MCharacterController {

void MJumpAbility::Describe(Type<MJumpAbility>& type) {
    type.Base<AMCharacterCustomConditionalAbility>()
        .Field("allowDoubleJump", &MJumpAbility::allowDoubleJump)
        .Field("jumpForce", &MJumpAbility::jumpForce)
        .Field("velocityDeactiveThreshold", &MJumpAbility::velocityDeactiveThreshold);
}

bool MJumpAbility::CanStopActiveAbility(const AMCharacterAbility& ability) const {
    return ability.Is<MFallAbility>() || ability.Is<AMCharacterSkillAbility>();
}

bool MJumpAbility::CanActiveInternal() const {
    // On stable ground the count plays no part. In the air a count of 1 leaves room for one more
    // take-off, a count of 2 for none.
    return mCharacter->Motor().IsStableOnGround() || (allowDoubleJump && jumpCount < 2);
}

bool MJumpAbility::CanDeactiveInternal() const {
    // Holds the crouch until take-off, whatever the vertical speed. If the ground gives way first,
    // the speed test below decides.
    if (prepareJump && mCharacter->Motor().IsStableOnGround()) return false;
    // A leap that meets a ledge on its way up never begins to sink.
    const bool hasLanded = isJumping && !prepareJump && jumpCount == 0;
    // With -0.01, a speed of 0 at the very top does not end the jump yet, but the first step
    // downwards does.
    return hasLanded || mCharacter->physics_LocalVelocityY < velocityDeactiveThreshold;
}

void MJumpAbility::Active(int slot) {
    AMCharacterCustomConditionalAbility::Active(slot);
    prepareJump = true;
    mCharacter->OnUpdateAnim_Callback.Add(this, &MJumpAbility::ShowUpwardSpeed);
    mCharacter->OnGroundHitEvent.Add(this, &MJumpAbility::OnGroundHit);
    mCharacter->CharacterAnim().OnAnimExecuteEvent.Add(this, &MJumpAbility::OnClipEvent);
}

void MJumpAbility::Deactive(bool forceStop) {
    AMCharacterCustomConditionalAbility::Deactive(forceStop);
    isJumping = false;
    mCharacter->OnUpdateAnim_Callback.Remove(this);
    mCharacter->OnGroundHitEvent.Remove(this);
    mCharacter->CharacterAnim().OnAnimExecuteEvent.Remove(this);
}

void MJumpAbility::ShowUpwardSpeed(float deltaTime) {
    constexpr float dampingTime = 0.1f;
    animParam_AbilityFloatData = mCharacter->physics_LocalVelocityY;
    if (IsShown()) {
        mCharacter->CharacterAnim().SetParam_AbilityFloatData(animParam_AbilityFloatData, deltaTime, dampingTime);
    }
}

void MJumpAbility::OnClipEvent(const std::string& eventName) {
    // `prepareJump` is set once in Active and cleared here, so a repeated event cannot take off
    // twice in one activation.
    if (!prepareJump || eventName != animEvent) return;
    prepareJump = false;
    isJumping = true;
    ++jumpCount;
    // Without this the motor could hold the character to the ground and swallow the leap.
    mCharacter->Motor().ForceUnground();
    mCharacter->AddVelocity(mCharacter->Motor().Up() * jumpForce);
}

}  // namespace MCharacterController
