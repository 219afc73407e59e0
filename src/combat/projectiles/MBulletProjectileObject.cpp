/*
 * Moves a fired projectile by a fixed vector in each physics step and turns its first valid touch
 * into a blow. The vector comes from the damage's senderForce, so SetupDamage has to run before
 * Fire.
 */
#include "combat/projectiles/MBulletProjectileObject.h"

#include "combat/character/MHealthController.h"
#include "engine/physics/Collider.h"

namespace MCharacterController {

void MBulletProjectileObject::Describe(Type<MBulletProjectileObject>& type) {
    type.Base<MProjectileObject>().Field("velocity", &MBulletProjectileObject::velocity);
}

void MBulletProjectileObject::SetupDamage(const MDamage& damage) {
    MProjectileObject::SetupDamage(damage);
    bulletDirection = damage.senderForce;
}

void MBulletProjectileObject::Fire() {
    MProjectileObject::Fire();
    Owner().SetStepped(true);
}

void MBulletProjectileObject::OnPhysicsStep() {
    // The vector is not normalised, so its length counts towards the speed: 8 long at velocity 10
    // makes 80 a second, or 1.6 in a step of 0.02 s.
    Owner().SetPosition(Owner().Position() + bulletDirection * velocity * Time::Step());
}

void MBulletProjectileObject::OnTriggerEnter(Collider& other) {
    // Between SetupDamage and Fire isFiring is false, so a touch then neither hurts nor releases.
    if (!isFiring || mDamage.sender == &other.Owner()) return;
    if (const auto health = other.Owner().GetComponent<MHealthController>()) {
        // It may have flown through within the step, so the blow is placed on the side from which it came.
        const Bounds bounds = other.WorldBounds();
        mDamage.receiver = other.Owner();
        // With the centre at z 10, a half depth of 0.5 and a direction of 8 along z, the point
        // sought is the one nearest to z 2: the near face, at 9.5.
        mDamage.hitPoint = bounds.ClosestPoint(bounds.Center() - bulletDirection);
        health->OnReceiveDamage(mDamage);
    }
    // Reached without a health controller too, so a plain wall also ends the flight.
    Release();
}

}  // namespace MCharacterController
