#pragma once

#include "combat/character/CheckValueEvent.h"

namespace MCharacterController {

/// How many times faster a fast recovery is than an ordinary one.
inline constexpr float fastRecoveryGain = 5;

/// A value between 0 and a maximum that is spent and recovers, such as stamina. Its "percent" values are shares, 0..1.
class MCharacterProperty : public Object {
public:
    static void Describe(Type<MCharacterProperty>& type);

    float MaxValue() const { return maxValue; }
    float InitPercentValue() const { return initPercentValue; }
    float CurrentValue() const { return currentValue; }
    void SetCurrentValue(float value);
    float CurrentValuePercent() const { return currentValuePercent; }

    /// The value recovers only once it has an owner.
    virtual void InitValue(SceneObject& owner);
    virtual void ResetValue(bool useInitPercentValue, float resetPercentValue);
    virtual void ResetValue(float value);
    virtual void ChangeValue(float value);
    virtual void ChangeMaxValue(float value);
    virtual void AddValue(float value) { ChangeValue(currentValue + value); }
    virtual bool CanDecreaseValue(float amount) const { return amount <= currentValue; }
    /// All of it or nothing.
    virtual bool DecreaseValue(float amount);

    // Recovery

    bool IsValueRecovering() const { return isValueRecovering; }
    virtual bool CanRecoveryValue() const { return true; }
    /// One frame of waiting or of recovery.
    virtual void RecoveryValue(float recoverySpeedGain);
    /// One frame of recovery, whatever the delay.
    virtual void FastRecoveryValue(float recoverySpeedGain);
    virtual float GetRecoveryValue(float recoverySpeedGain) const;
    virtual void SetRecoveryValue();
    /// Recovers up to `value` at five times the speed, in place of any earlier fast recovery.
    virtual void SetFastRecoveryValue(float value);

    /// Units a second.
    float valueRecoverySpeed = 0;
    float valueRecoveryDelay = 3;
    /// Seconds still to wait. Whoever spends the value sets it.
    float currentValueRecoveryDelay = 0;

    Event<Ref<SceneObject>> OnResetValueEvent;
    Event<float> OnChangeValueEvent;

protected:
    virtual void RxRecoverValue();
    virtual void RxFastRecoverValue(float& budget);
    /// After every setting of the value.
    virtual void CheckValue() {}
    virtual void CheckValueEvents();

private:
    bool CanStartRecovery() const { return characterObj && characterObj->IsActive() && CanRecoveryValue(); }

    float maxValue = 100;
    float initPercentValue = 1;
    CheckValueEventList checkValueEvents;

    Ref<SceneObject> characterObj;
    float currentValue = 0;
    float currentValuePercent = 0;
    bool isValueRecovering = false;
    Job recovery, fastRecovery;
};

}  // namespace MCharacterController
