/*
 * Adds nothing to the bullet but a type of its own, which MProjectileManager refers to.
 */
#pragma once

#include "combat/projectiles/MBulletProjectileObject.h"

namespace MCharacterController {

class MWebProjectileObject : public MBulletProjectileObject {};

}  // namespace MCharacterController
