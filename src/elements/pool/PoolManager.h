#pragma once

#include <map>
#include <memory>

#include "elements/pool/IPoolable.h"
#include "engine/core/ObjectPool.h"
#include "engine/scene/Templates.h"
#include "framework/core/ASingleton.h"

namespace MySystem::GameElementSys::PoolSys {

/// One pool for each identity. Instances are made as children of its object. An operation that gives false has changed
/// nothing: for an empty argument, the id 0, an id that has no pool or, when registering, one that has.
class PoolManager : public ASingleton<PoolManager> {
public:
    using SceneObjectPool = ObjectPool<Ref<SceneObject>>;
    using PoolablePool = ObjectPool<Ref<IPoolable>>;

    void Initialize() override {}

    bool Register(const IPoolIdentity& identity, std::shared_ptr<SceneObjectPool> pool);
    bool Register(const IPoolIdentity& identity, std::shared_ptr<PoolablePool> pool);
    /// The pool deactivates what is given back; whoever takes an object activates it.
    bool Register(const IPoolIdentity& identity, Ref<SceneObject> original);
    template <std::derived_from<IPoolable> T>
    bool Register(const IPoolIdentity& identity, Ref<T> original) {
        return original && RegisterPoolable(identity, [original](SceneObject& parent) -> IPoolable& {
                   return Instantiate(*original, &parent);
               });
    }

    /// These forget the pool, and leave its instances in the scene.
    bool UnregisterObject(const IPoolIdentity& identity) { return objectPools.erase(identity.Id()) > 0; }
    bool UnregisterPoolable(const IPoolIdentity& identity) { return poolablePools.erase(identity.Id()) > 0; }

    bool GetObjectPool(const IPoolIdentity& identity, std::shared_ptr<SceneObjectPool>& pool) const;
    bool GetPoolablePool(const IPoolIdentity& identity, std::shared_ptr<PoolablePool>& pool) const;

    bool GetObject(const IPoolIdentity& identity, Ref<SceneObject>& object);
    bool ReleaseObject(const IPoolIdentity& identity, Ref<SceneObject> object);

    bool GetPoolable(const IPoolIdentity& identity, Ref<IPoolable>& poolable);
    /// An instance that is no `T` goes back to its pool.
    template <class T>
    bool GetPoolable(const IPoolIdentity& identity, Ref<T>& poolable) {
        Ref<IPoolable> taken;
        GetPoolable(identity, taken);
        poolable = taken.As<T>();
        if (!poolable) ReleasePoolable(identity, taken);
        return static_cast<bool>(poolable);
    }
    bool ReleasePoolable(const IPoolIdentity& identity, Ref<IPoolable> poolable);

private:
    bool RegisterPoolable(const IPoolIdentity& identity, std::function<IPoolable&(SceneObject& parent)> instantiate);

    std::map<int, std::shared_ptr<SceneObjectPool>> objectPools;
    std::map<int, std::shared_ptr<PoolablePool>> poolablePools;
};

}  // namespace MySystem::GameElementSys::PoolSys
