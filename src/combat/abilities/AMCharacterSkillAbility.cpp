/*
 * Adds a cooldown to a latched ability and feeds the animator two skill values while the skill is
 * shown. Starting the skill starts the cooldown, and a job then advances it in each frame until
 * the complete share reaches 1. Two flags carry its state: one says that it is counting, the other
 * that it is in force, and the skill is ready when both are off. Ending the skill leaves the
 * cooldown running.
 */
#include "combat/abilities/AMCharacterSkillAbility.h"

#include "combat/character/MCharacter.h"

namespace MCharacterController {

void AMCharacterSkillAbility::Describe(Type<AMCharacterSkillAbility>& type) {
    type.Base<AMCharacterCustomConditionalAbility>()
        .Field("skill_CooldownTime", &AMCharacterSkillAbility::skill_CooldownTime)
        .Field("animParam_SkillIntData", &AMCharacterSkillAbility::animParam_SkillIntData)
        .Field("animParam_SkillIntData_1", &AMCharacterSkillAbility::animParam_SkillIntData_1)
        .Field("OnSkillStartCooldownEvent", &AMCharacterSkillAbility::OnSkillStartCooldownEvent)
        .Field("OnSkillUpdateCooldownEvent", &AMCharacterSkillAbility::OnSkillUpdateCooldownEvent)
        .Field("OnSkillStopCooldownEvent", &AMCharacterSkillAbility::OnSkillStopCooldownEvent);
}

bool AMCharacterSkillAbility::CanActive() {
    // The latch is asked first, so that a press during the cooldown is spent.
    return AMCharacterCustomConditionalAbility::CanActive() && Skill_CooldownReady();
}

void AMCharacterSkillAbility::Active(int slot) {
    AMCharacterCustomConditionalAbility::Active(slot);
    mCharacter->OnAnimUpdateParameters_Callback.Add(this, &AMCharacterSkillAbility::UpdateAnim_SkillParameters);
    Skill_StartCooldown();
}

void AMCharacterSkillAbility::Deactive(bool forceStop) {
    AMCharacterCustomConditionalAbility::Deactive(forceStop);
    mCharacter->OnAnimUpdateParameters_Callback.Remove(this);
}

void AMCharacterSkillAbility::UpdateAnim_SkillParameters() {
    // A running skill may be hidden by an ability of higher priority, whose animator values must
    // not be overwritten.
    if (!IsShown()) return;
    mCharacter->CharacterAnim().SetParam_SkillIntData(animParam_SkillIntData);
    mCharacter->CharacterAnim().SetParam_SkillIntData_1(animParam_SkillIntData_1);
}

void AMCharacterSkillAbility::Skill_StartCooldown() {
    // Without a cooldown time the flags stay as they are and no event is raised, so such a skill
    // is ready again at once.
    if (skill_CooldownTime <= 0) return;
    skill_CooldownElapsed = skill_CooldownPercentComplete = 0;
    skill_CooldownRemaining = skill_CooldownTime;
    skill_CooldownPercentRemaining = 1;
    skill_CooldownActive = skill_CooldownEffect = true;
    // A restart must drop the earlier job first; two of them would advance the same cooldown twice
    // in a frame.
    cooldownTick.Cancel();
    cooldownTick = EveryFrame([this] { Skill_TimerUpdate(); });
    OnSkillStartCooldownEvent.Raise();
}

void AMCharacterSkillAbility::Skill_StopCooldown() {
    // The values are completed before the event, so listeners already find the skill ready and
    // nothing remaining.
    Skill_ResetCooldown();
    OnSkillStopCooldownEvent.Raise();
}

void AMCharacterSkillAbility::Skill_ResetCooldown() {
    Skill_CancelCooldown();
    // Sets exact end values, which also removes any overshoot. If a 5 second cooldown reaches 5.02
    // in its last frame, elapsed returns to 5 and remaining goes from -0.02 to 0. Through Reset
    // this also makes a newly set-up skill ready.
    skill_CooldownElapsed = skill_CooldownTime;
    skill_CooldownPercentComplete = 1;
    skill_CooldownRemaining = skill_CooldownPercentRemaining = 0;
}

void AMCharacterSkillAbility::Skill_CancelCooldown() {
    skill_CooldownActive = skill_CooldownEffect = false;
    cooldownTick.Cancel();
}

void AMCharacterSkillAbility::Skill_TimerUpdate(float deltaTime) {
    // Keeps the divisions below from dividing by zero.
    if (skill_CooldownTime <= 0) return;
    skill_CooldownElapsed += deltaTime;
    skill_CooldownRemaining -= deltaTime;
    // With a time of 4 seconds and 1 second elapsed, the shares are 0.25 and 0.75. Nothing is
    // clamped here, so a large step can push them past 1 and below 0 until the cooldown is
    // completed.
    skill_CooldownPercentComplete = skill_CooldownElapsed / skill_CooldownTime;
    skill_CooldownPercentRemaining = skill_CooldownRemaining / skill_CooldownTime;
}

void AMCharacterSkillAbility::Skill_TimerUpdate() {
    // While paused the job still runs but changes nothing. The other flag stays on, so a paused
    // skill is not ready.
    if (!skill_CooldownActive) return;
    Skill_TimerUpdate(Time::Delta());
    // The last frame raises the stop event in place of the update event.
    if (skill_CooldownPercentComplete >= 1) {
        Skill_StopCooldown();
    } else {
        OnSkillUpdateCooldownEvent.Raise();
    }
}

}  // namespace MCharacterController
