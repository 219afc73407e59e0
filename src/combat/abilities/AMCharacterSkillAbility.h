#pragma once

#include "combat/abilities/AMCharacterCustomConditionalAbility.h"
#include "economy/skills/ISkill.h"

namespace MCharacterController {

/// A latched ability with a cooldown, which runs from its start on the game's time, not the character's.
/// A skill ends itself at a mark in its animation, so content must switch `canDeactiveAuto` off.
class AMCharacterSkillAbility : public AMCharacterCustomConditionalAbility, public GameCores::SkillSys::ISkill {
public:
    static void Describe(Type<AMCharacterSkillAbility>& type);

    void Reset() override { Skill_ResetCooldown(); }
    bool CanActive() override;
    void Active(int slot) override;
    void Deactive(bool forceStop) override;

    virtual bool Skill_CooldownReady() const { return !skill_CooldownActive && !skill_CooldownEffect; }
    virtual void Skill_StartCooldown();
    /// Completes it.
    virtual void Skill_StopCooldown();
    /// Completes it without the event.
    virtual void Skill_ResetCooldown();
    /// Ends it and leaves its values as they are.
    virtual void Skill_CancelCooldown();
    virtual void Skill_PauseCooldown() { skill_CooldownActive = false; }
    virtual void Skill_ResumeCooldown() { skill_CooldownActive = skill_CooldownEffect; }
    /// Advances the values, and no more.
    void Skill_TimerUpdate(float deltaTime);

    float Skill_CooldownTime() const { return skill_CooldownTime; }
    /// It is counting down.
    bool Skill_CooldownActive() const { return skill_CooldownActive; }
    /// It is in force, perhaps paused.
    bool Skill_CooldownEffect() const { return skill_CooldownEffect; }
    float Skill_CooldownElapsed() const { return skill_CooldownElapsed; }
    float Skill_CooldownRemaining() const { return skill_CooldownRemaining; }
    /// Shares, 0..1.
    float Skill_CooldownPercentComplete() const { return skill_CooldownPercentComplete; }
    float Skill_CooldownPercentRemaining() const { return skill_CooldownPercentRemaining; }

    Event<> OnSkillStartCooldownEvent, OnSkillUpdateCooldownEvent, OnSkillStopCooldownEvent;

protected:
    /// One frame of the cooldown.
    virtual void Skill_TimerUpdate();
    /// Gives the animator the two values below, if it is showing this skill.
    void UpdateAnim_SkillParameters();

    int animParam_SkillIntData = noAnimValue, animParam_SkillIntData_1 = noAnimValue;

private:
    /// Seconds; 0 for none.
    float skill_CooldownTime = 0;

    bool skill_CooldownActive = false, skill_CooldownEffect = false;
    float skill_CooldownElapsed = 0, skill_CooldownRemaining = 0;
    float skill_CooldownPercentComplete = 0, skill_CooldownPercentRemaining = 0;
    Job cooldownTick;
};

}  // namespace MCharacterController
