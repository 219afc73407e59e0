/*
 * Registers the web projectile with the shared pool manager in the component's first frame. The
 * same reference serves as the object that names the pool and as the one handed over for it, so
 * content has to set it.
 */
#pragma once

#include "combat/projectiles/MWebProjectileObject.h"
#include "elements/pool/PoolManager.h"

namespace MCharacterController {

/// Gives each kind of projectile its pool.
class MProjectileManager : public Component {
public:
    static void Describe(Type<MProjectileManager>& type) {
        type.Field("webProjectileObject", &MProjectileManager::webProjectileObject);
    }

protected:
    void OnFirstFrame() override {
        GameElementSys::PoolSys::PoolManager::Instance()->Register(*webProjectileObject, webProjectileObject);
    }

private:
    Ref<MWebProjectileObject> webProjectileObject;
};

}  // namespace MCharacterController
