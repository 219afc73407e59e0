/*
 * Holds a bounded value that can be spent and refills itself through per-frame jobs. Changes pass
 * through SetCurrentValue, which clamps and notifies; most public operations then call
 * CheckValueEvents, which also starts the ordinary recovery if it is not running. Fast recovery is
 * a separate job with a budget and can run beside the ordinary one.
 */
#include "combat/character/MCharacterProperty.h"

namespace MCharacterController {

void MCharacterProperty::Describe(Type<MCharacterProperty>& type) {
    type.Field("maxValue", &MCharacterProperty::maxValue)
        .Field("initPercentValue", &MCharacterProperty::initPercentValue)
        .Field("currentValue", &MCharacterProperty::currentValue)
        .Field("valueRecoverySpeed", &MCharacterProperty::valueRecoverySpeed)
        .Field("valueRecoveryDelay", &MCharacterProperty::valueRecoveryDelay)
        .Field("checkValueEvents", &MCharacterProperty::checkValueEvents)
        .Field("OnResetValueEvent", &MCharacterProperty::OnResetValueEvent)
        .Field("OnChangeValueEvent", &MCharacterProperty::OnChangeValueEvent);
}

// With a maximum of 100, a request for 130 is stored as 100 with a share of 1. A maximum of 0
// yields a share of 0 rather than a division by zero.
void MCharacterProperty::SetCurrentValue(float value) {
    if (value != currentValue) {
        currentValue = Clamp(value, 0.0f, maxValue);
        currentValuePercent = maxValue > 0 ? currentValue / maxValue : 0;
        OnChangeValueEvent.Raise(currentValue);
    }
    CheckValue();
}

void MCharacterProperty::InitValue(SceneObject& owner) {
    characterObj = owner;
    SetCurrentValue(maxValue * initPercentValue);
    CheckValueEvents();
}

void MCharacterProperty::ResetValue(bool useInitPercentValue, float resetPercentValue) {
    ResetValue(maxValue * (useInitPercentValue ? initPercentValue : resetPercentValue));
}

void MCharacterProperty::ResetValue(float value) {
    SetCurrentValue(value);
    OnResetValueEvent.Raise(characterObj);
    CheckValueEvents();
}

// Clamping before the call lets SetCurrentValue see an unchanged value: adding 10 at 100 of 100
// raises no change event.
void MCharacterProperty::ChangeValue(float value) {
    SetCurrentValue(Clamp(value, 0.0f, maxValue));
    CheckValueEvents();
}

void MCharacterProperty::ChangeMaxValue(float value) {
    maxValue = value;
    CheckValueEvents();
}

bool MCharacterProperty::DecreaseValue(float amount) {
    if (!CanDecreaseValue(amount)) return false;
    SetCurrentValue(currentValue - amount);
    CheckValueEvents();
    return true;
}

void MCharacterProperty::CheckValueEvents() {
    CheckValueEvent::RaisePassing(checkValueEvents, currentValue);
    SetRecoveryValue();
}

// The frame that uses up the delay does not recover yet; the value starts to rise on the next one.
void MCharacterProperty::RecoveryValue(float recoverySpeedGain) {
    if (currentValueRecoveryDelay > 0) {
        currentValueRecoveryDelay -= Time::Delta();
    } else {
        FastRecoveryValue(recoverySpeedGain);
    }
}

void MCharacterProperty::FastRecoveryValue(float recoverySpeedGain) {
    SetCurrentValue(currentValue > maxValue ? maxValue : currentValue + GetRecoveryValue(recoverySpeedGain));
}

float MCharacterProperty::GetRecoveryValue(float recoverySpeedGain) const {
    return valueRecoverySpeed * recoverySpeedGain * Time::Delta();
}

// Cancels the old job before starting another, as two running together would double the speed.
void MCharacterProperty::SetRecoveryValue() {
    if (isValueRecovering || !CanStartRecovery()) return;
    recovery.Cancel();
    recovery = StartEveryFrame(*this, [this] { RxRecoverValue(); });
}

void MCharacterProperty::RxRecoverValue() {
    isValueRecovering = characterObj && CanRecoveryValue();
    if (isValueRecovering) {
        RecoveryValue(1);
    } else {
        recovery.Cancel();
    }
}

void MCharacterProperty::SetFastRecoveryValue(float value) {
    if (!CanStartRecovery()) return;
    fastRecovery.Cancel();
    // The lambda owns the remaining budget and is mutable so that it carries over between frames.
    // At a speed of 10 and frames of 0.02 s, each frame spends 10 * 5 * 0.02 = 1 unit.
    fastRecovery = StartEveryFrame(*this, [this, budget = value]() mutable { RxFastRecoverValue(budget); });
}

void MCharacterProperty::RxFastRecoverValue(float& budget) {
    if (!characterObj) return fastRecovery.Cancel();
    FastRecoveryValue(fastRecoveryGain);
    budget -= GetRecoveryValue(fastRecoveryGain);
    if (budget <= 0) fastRecovery.Cancel();
}

}  // namespace MCharacterController
