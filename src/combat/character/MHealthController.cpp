/*
 * Keeps hit points, death and healing in step. Changes go through `SetCurrentHp`, which clamps the
 * value, updates the share, raises the change event and checks for death. Resets, direct changes
 * and blows then run `CheckHpEvents`, which handles the threshold rules and starts healing where
 * it is possible. The healing tasks call `RecoveryHp` once a frame and go straight to
 * `SetCurrentHp`, without the threshold rules.
 */
#include "combat/character/MHealthController.h"

#include "combat/character/MCharacterProperty.h"

namespace MCharacterController {

void MHealthController::Describe(Type<MHealthController>& type) {
    type.Field("maxHp", &MHealthController::maxHp)
        .Field("initPercentHp", &MHealthController::initPercentHp)
        .Field("hpRecoverySpeed", &MHealthController::hpRecoverySpeed)
        .Field("hpRecoveryDelay", &MHealthController::hpRecoveryDelay)
        .Field("checkHpEvents", &MHealthController::checkHpEvents)
        .Field("OnResetHpEvent", &MHealthController::OnResetHpEvent)
        .Field("OnChangeHpEvent", &MHealthController::OnChangeHpEvent)
        .Field("OnDeadEvent", &MHealthController::OnDeadEvent)
        .Field("OnStartReceiveDamageEvent", &MHealthController::OnStartReceiveDamageEvent)
        .Field("OnEndReceiveDamageEvent", &MHealthController::OnEndReceiveDamageEvent)
        .Method("SetIsImmunity", &MHealthController::SetIsImmunity);
}

void MHealthController::SetCurrentHp(float value) {
    if (value != currentHp) {
        currentHp = Clamp(value, 0.0f, maxHp);
        currentHpPercent = maxHp > 0 ? currentHp / maxHp : 0;
        OnChangeHpEvent.Raise(currentHp);
    }
    CheckDeath();
}

bool MHealthController::IsDead() {
    // Hit points start at 0, so `InitHp` or a reset has to come first. Asking earlier finds a
    // death and raises its event.
    CheckDeath();
    return isDead;
}

void MHealthController::CheckDeath() {
    // The old flag is compared with the new one, so the event marks the step from living to dead.
    // The flag is stored before the event, so a listener that calls `IsDead` does not raise it
    // again. A value from `SetIsDead` lasts until the next check.
    const bool wasDead = std::exchange(isDead, currentHp <= 0);
    if (isDead && !wasDead) OnDeadEvent.Raise(Owner());
}

void MHealthController::InitHp() {
    SetCurrentHp(maxHp * initPercentHp);
    isDead = false;
}

void MHealthController::ResetHp(bool useInitPercentHp, float resetPercentHp) {
    ResetHp(maxHp * (useInitPercentHp ? initPercentHp : resetPercentHp));
}

void MHealthController::ResetHp(float value) {
    SetCurrentHp(value);
    isDead = false;
    // Raised after the change event, which lets `MHealthFx` hide the bar that the change has just
    // shown.
    OnResetHpEvent.Raise(Owner());
    CheckHpEvents();
}

void MHealthController::ChangeHp(float value) {
    // Clamping first means that adding 10 at a full 100 asks for 100 again, and no change event is
    // raised.
    SetCurrentHp(Clamp(value, 0.0f, maxHp));
    CheckHpEvents();
}

void MHealthController::ChangeMaxHp(float value) {
    maxHp = value;
    // A higher maximum can make healing possible, and this call starts it.
    CheckHpEvents();
}

void MHealthController::OnReceiveDamage(MDamage& damage) {
    // The blow's value is read after this event, so a listener can still alter it.
    OnStartReceiveDamageEvent.Raise(damage);
    // An evaded blow restarts the delay too, since this comes before evasion is tested.
    currentHpRecoveryDelay = currentHp > 0 ? hpRecoveryDelay : 0;
    const bool isEvaded = isEvasion && !damage.sMAttackData.ignoreEvasion;
    // Immortality and evasion spare the hit points here; `isImmunity` and `isDefense` are not
    // consulted.
    if (!isImmortal && currentHp > 0 && !isEvaded) SetCurrentHp(currentHp - damage.damageValue);
    OnEndReceiveDamageEvent.Raise(damage);
    CheckHpEvents();
}

void MHealthController::CheckHpEvents() {
    CheckValueEvent::RaisePassing(checkHpEvents, currentHp);
    SetRecoveryHp();
}

void MHealthController::SetHpRecoverySpeed(float value) {
    hpRecoverySpeed = value;
    SetRecoveryHp();
}

void MHealthController::RecoveryHp(float recoverySpeedGain) {
    if (currentHpRecoveryDelay > 0) {
        // The frame that uses up the delay does not heal yet; healing begins with the next call.
        currentHpRecoveryDelay -= Time::Delta();
    } else {
        SetCurrentHp(currentHp > maxHp ? maxHp : currentHp + GetRecoveryHp(recoverySpeedGain));
    }
}

void MHealthController::SetRecoveryHp() {
    if (Owner().IsActive() && !isHpRecovering && CanRecoveryHp()) Start(TRecoveryHp());
}

void MHealthController::SetFastRecoveryHp(float value) {
    // Unlike ordinary healing this has no running flag, so several can run at once, each with its
    // own budget.
    if (Owner().IsActive() && CanRecoveryHp()) Start(TFastRecoveryHp(value));
}

Task<> MHealthController::TRecoveryHp() {
    // Set before the first step, whose change event may lead back to `SetRecoveryHp` and would
    // otherwise start a second loop.
    isHpRecovering = true;
    while (CanRecoveryHp()) {
        RecoveryHp(1);
        co_await NextFrame();
    }
    isHpRecovering = false;
}

Task<> MHealthController::TFastRecoveryHp(float budget) {
    while (CanRecoveryHp()) {
        RecoveryHp(fastRecoveryGain);
        // At a speed of 2 and a gain of 5 this takes off 10 a second, so a budget of 20 lasts
        // about two seconds.
        budget -= GetRecoveryHp(fastRecoveryGain);
        if (budget <= 0) break;
        co_await NextFrame();
    }
}

}  // namespace MCharacterController
