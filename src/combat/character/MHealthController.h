#pragma once

#include "combat/character/CheckValueEvent.h"
#include "combat/character/MDamage.h"

namespace MCharacterController {

class IMHealthController : public IMDamageReceiver {
public:
    virtual float MaxHp() const = 0;
    virtual float InitPercentHp() const = 0;
    virtual float CurrentHp() const = 0;
    virtual float HpRecoverySpeed() const = 0;
    virtual float HpRecoveryDelay() const = 0;
    virtual float CurrentHpRecoveryDelay() const = 0;
    virtual bool IsDead() = 0;

    virtual void ResetHp(bool useInitPercentHp, float resetPercentHp) = 0;
    virtual void ResetHp(float value) = 0;
    virtual void ChangeHp(float value) = 0;
    virtual void ChangeMaxHp(float maxHp) = 0;
    virtual void AddHp(float value) = 0;

    Event<SceneObject&> OnResetHpEvent;
    /// With the new hit points. Also raised for a request that clamping turns into no change.
    Event<float> OnChangeHpEvent;
    /// Once for each death. Coming back to life raises nothing.
    Event<SceneObject&> OnDeadEvent;

protected:
    ~IMHealthController() = default;
};

/// Hit points, death and healing. Its "percent" values are shares, 0..1.
class MHealthController : public Component, public IMHealthController {
public:
    static void Describe(Type<MHealthController>& type);

    float MaxHp() const final { return maxHp; }
    void SetMaxHp(float value) { maxHp = value; }
    float InitPercentHp() const final { return initPercentHp; }
    void SetInitPercentHp(float value) { initPercentHp = value; }
    float CurrentHp() const final { return currentHp; }
    void SetCurrentHp(float value);
    float CurrentHpPercent() const { return currentHpPercent; }

    /// Checks the hit points first, so it may raise the death event.
    bool IsDead() final;
    void SetIsDead(bool value) { isDead = value; }
    /// Damage takes no hit points.
    bool IsImmortal() const { return isImmortal; }
    void SetIsImmortal(bool value) { isImmortal = value; }
    /// Hits cause no reaction, knock-down or recoil.
    bool IsImmunity() const { return isImmunity; }
    void SetIsImmunity(bool value) { isImmunity = value; }
    bool IsEvasion() const { return isEvasion; }
    void SetIsEvasion(bool value) { isEvasion = value; }
    bool IsDefense() const { return isDefense; }
    void SetIsDefense(bool value) { isDefense = value; }

    /// Like a reset to the initial share, but without its event or the threshold rules.
    void InitHp();
    void ResetHp(bool useInitPercentHp, float resetPercentHp) override;
    void ResetHp(float value) override;
    void ChangeHp(float value) override;
    /// Hit points above the new maximum stay until they are next set.
    void ChangeMaxHp(float value) override;
    void AddHp(float value) override { ChangeHp(currentHp + value); }
    void OnReceiveDamage(MDamage& damage) override;

    // Healing

    float HpRecoverySpeed() const final { return hpRecoverySpeed; }
    void SetHpRecoverySpeed(float value);
    float HpRecoveryDelay() const final { return hpRecoveryDelay; }
    void SetHpRecoveryDelay(float value) { hpRecoveryDelay = value; }
    float CurrentHpRecoveryDelay() const final { return currentHpRecoveryDelay; }
    void SetCurrentHpRecoveryDelay(float value) { currentHpRecoveryDelay = value; }
    bool CanRecoveryHp() const { return !isDead && currentHp > 0 && currentHp < maxHp && hpRecoverySpeed > 0; }
    /// One frame of waiting or of healing.
    void RecoveryHp(float recoverySpeedGain);
    float GetRecoveryHp(float recoverySpeedGain) const { return hpRecoverySpeed * recoverySpeedGain * Time::Delta(); }
    /// Starts healing, if it can and is not already.
    void SetRecoveryHp();
    /// Heals up to `value` hit points at five times the speed, beside the ordinary healing.
    void SetFastRecoveryHp(float value);

protected:
    float maxHp = 100;
    float initPercentHp = 1;
    /// Hit points a second, from `hpRecoveryDelay` seconds after the last hit.
    float hpRecoverySpeed = 0;
    float hpRecoveryDelay = 3;
    CheckValueEventList checkHpEvents;

    bool isDead = false, isImmortal = false, isImmunity = false, isEvasion = false, isDefense = false;

private:
    void CheckDeath();
    void CheckHpEvents();
    Task<> TRecoveryHp();
    Task<> TFastRecoveryHp(float budget);

    float currentHp = 0;
    float currentHpPercent = 0;
    float currentHpRecoveryDelay = 0;
    bool isHpRecovering = false;
};

}  // namespace MCharacterController
