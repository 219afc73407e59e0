#pragma once

#include "combat/projectiles/MProjectileObject.h"

namespace MCharacterController {

/// Flies straight, and ends at the first thing that its trigger touches other than its sender.
class MBulletProjectileObject : public MProjectileObject {
public:
    static void Describe(Type<MBulletProjectileObject>& type);

    void SetupDamage(const MDamage& damage) override;
    void Fire() override;

protected:
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    /// From where it was fired to where it was aimed.
    Vec3 bulletDirection{0};
    /// How many times a second it covers `bulletDirection`: near or far, the target is reached in the same time.
    float velocity = 10;
};

}  // namespace MCharacterController
