#pragma once

#include "combat/character/MDamage.h"
#include "elements/pool/IPoolable.h"
#include "framework/core/IActivable.h"
#include "framework/core/IInitializable.h"

namespace MCharacterController {

/// A pooled carrier of damage: take it from its pool, give it the damage, and fire it.
class MProjectileObject : public Component,
                          public virtual IInitializable,
                          public IActivable,
                          public GameElementSys::PoolSys::IPoolable {
public:
    static void Describe(Type<MProjectileObject>& type);
    void OnLoaded();

    const std::string& Name() const override { return name; }
    int Id() const override { return id; }

    void Initialize() override { isInitialized = true; }
    bool Active() const override { return Owner().IsActiveSelf(); }
    void SetActive(bool value) override { Owner().SetActive(value); }
    void Activate() override;
    void Deactive() override;

    virtual void SetupDamage(const MDamage& damage);
    virtual void Fire();
    void Release() override;

    void OnCreateHandle() override { Initialize(); }
    void OnGetHandle() override { Activate(); }
    void OnReleaseHandle() override { Deactive(); }
    void OnDestroyHandle() override {}

protected:
    MDamage mDamage;
    bool isFiring = false;

private:
    void EndFlight();

    /// The key of its pool; its object's name unless content gives one.
    std::string name;
    int id = 0;
    /// Seconds after which one that has hit nothing goes back to its pool.
    float autoDeactiveTime = 10;
    Job rxAutoDeactive;
};

}  // namespace MCharacterController
