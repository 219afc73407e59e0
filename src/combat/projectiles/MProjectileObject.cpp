/*
 * Carries a pooled projectile through its life: activated, given its damage, fired, and released
 * by a hit or by the timer. Activate and Deactive both end the flight before them, so no state or
 * timer passes from one use to the next.
 */
#include "combat/projectiles/MProjectileObject.h"

#include "elements/pool/PoolManager.h"

namespace MCharacterController {

void MProjectileObject::Describe(Type<MProjectileObject>& type) {
    type.Field("name", &MProjectileObject::name).Field("autoDeactiveTime", &MProjectileObject::autoDeactiveTime);
}

void MProjectileObject::OnLoaded() {
    // The fallback must come before the id, which is worked out from the final name.
    if (name.empty()) name = Owner().Name();
    id = IdOfName(name);
}

void MProjectileObject::Activate() {
    Initialize();
    SetActive(true);
    EndFlight();
}

void MProjectileObject::Deactive() {
    SetActive(false);
    EndFlight();
}

void MProjectileObject::EndFlight() {
    isFiring = false;
    // Left running, the timer of an earlier flight would release the projectile in the middle of
    // its next one.
    rxAutoDeactive.Cancel();
}

void MProjectileObject::SetupDamage(const MDamage& damage) {
    mDamage = damage;
    isFiring = false;
}

void MProjectileObject::Fire() {
    // Has to come first: it clears isFiring and cancels the timer, both of which are set below.
    Activate();
    isFiring = true;
    rxAutoDeactive = After(autoDeactiveTime, [this] { Release(); });
}

void MProjectileObject::Release() {
    GameElementSys::PoolSys::PoolManager::Instance()->ReleasePoolable(*this, this);
}

}  // namespace MCharacterController
