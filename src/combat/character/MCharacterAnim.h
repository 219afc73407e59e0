#pragma once

#include "combat/character/MAnimatorEvent.h"
#include "engine/animation/AnimatorHash.h"

namespace MCharacterController {

using OnAnimTriggerEvent = Event<const AnimatorStateInfo&, const MAnimatorEventTriggerData&>;

/// The bridge between a character and its animator: parameters go in, clip events and state marks come out.
/// Unless it says otherwise, a setter skips a value that the animator already has and tells whether it wrote.
class MCharacterAnim : public Component, public IMAnimatorEventListener {
public:
    static constexpr int animParam_HitAngle = AnimatorHash("Hit Angle");
    static constexpr int animParam_HitHeight = AnimatorHash("Hit Height");
    /// As a damping time: the usual smoothing for the five movement values, and none for the ability's float.
    static constexpr float defaultDamping = -1;

    static void Describe(Type<MCharacterAnim>& type);
    void Initiazlied();

    bool SetParam_Horizontal(float value, float deltaTime, float dampingTime);
    bool SetParam_Forward(float value, float deltaTime, float dampingTime);
    bool SetParam_Pitch(float value, float deltaTime, float dampingTime);
    bool SetParam_Yaw(float value, float deltaTime, float dampingTime);
    bool SetParam_Speed(float value, float deltaTime, float dampingTime);
    bool SetParam_Height(float value);
    /// These two return the value.
    bool SetParam_IsMoving(bool value);
    bool SetParam_IsAiming(bool value);

    /// These two pull the trigger or put it back.
    void SetParam_AbilityChange(bool value);
    void SetParam_SkillChange(bool value);
    /// A new id also pulls the ability trigger.
    bool SetParam_AbilityID(int value);
    bool SetParam_AbilityIntData(int value);
    bool SetParam_AbilityFloatData(float value, float deltaTime, float dampingTime);
    bool SetParam_SkillIntData(int value);
    bool SetParam_SkillIntData_1(int value);

    /// Whether the animator is showing the ability with this id.
    bool IsCurrentActiveAbility(int abilityId) const { return abilityId == paramValue_AbilityID; }

    void ExecuteEvent(const std::string& eventName) { OnAnimExecuteEvent.Raise(eventName); }
    void ExecuteFx(const std::string& /*fxName*/) {}
    void ExcuteTriggerEnterEvent(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& data) override;
    void ExcuteTriggerExitEvent(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& data) override;
    void ExcuteTriggerUpdateEvent(const AnimatorStateInfo& state, const MAnimatorEventTriggerData& data) override;

    /// A clip event, by name.
    Event<const std::string&> OnAnimExecuteEvent;
    OnAnimTriggerEvent OnAnimTriggerEnterEvent;
    OnAnimTriggerEvent OnAnimTriggerExitEvent;
    OnAnimTriggerEvent OnAnimTriggerUpdateEvent;

private:
    bool WriteSmoothed(int id, float& cached, float value, float deltaTime, float dampingTime,
                       float defaultDampingTime);
    bool WriteSnappingToZero(int id, float& cached, float value, float deltaTime, float dampingTime);
    template <class T>
    bool Write(int id, T& cached, T value);

    Ref<Animator> anim;

    float paramValue_horizontal = 0, paramValue_Forward = 0, paramValue_Pitch = 0, paramValue_Yaw = 0;
    float paramValue_Speed = 0, paramValue_Height = 0, paramValue_AbilityFloatData = 0;
    bool paramValue_IsMoving = false, paramValue_IsAiming = false;
    int paramValue_AbilityID = 0, paramValue_AbilityIntData = 0;
    int paramValue_SkillIntData = 0, paramValue_SkillIntData_1 = 0;
};

}  // namespace MCharacterController
