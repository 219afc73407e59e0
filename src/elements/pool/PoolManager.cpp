/*
 * Keeps two separate sets of pools, one for scene objects and one for poolable components, each
 * keyed by the identity's id alone. The public methods pass through Add, Find, Take and GiveBack,
 * which hold the checks once for both sets. Registering an original wraps it in rules that tell a
 * new pool how to make an instance and what to do when one is given back.
 */
#include "elements/pool/PoolManager.h"

namespace MySystem::GameElementSys::PoolSys {

namespace {

constexpr size_t maxIdle = 100;

template <class Held>
using Pools = std::map<int, std::shared_ptr<ObjectPool<Held>>>;

template <class Held>
bool Add(Pools<Held>& pools, const IPoolIdentity& identity, std::shared_ptr<ObjectPool<Held>> pool) {
    // An existing pool is left in place, so a second registration under its id gives false. The id
    // 0 is refused because it stands for the empty name.
    return pool && identity.Id() != 0 && pools.try_emplace(identity.Id(), std::move(pool)).second;
}

template <class Held>
std::shared_ptr<ObjectPool<Held>> Find(const Pools<Held>& pools, const IPoolIdentity& identity) {
    const auto entry = pools.find(identity.Id());
    return entry == pools.end() ? nullptr : entry->second;
}

template <class Held>
bool Take(const Pools<Held>& pools, const IPoolIdentity& identity, Held& instance) {
    const auto pool = Find(pools, identity);
    // A failed take empties the caller's reference, so no earlier instance is left in it.
    instance = pool ? pool->Get() : nullptr;
    return static_cast<bool>(instance);
}

template <class Held>
bool GiveBack(const Pools<Held>& pools, const IPoolIdentity& identity, Held instance) {
    const auto pool = Find(pools, identity);
    // Refusing an empty instance lets the typed GetPoolable pass on the result of a failed take
    // without testing it first.
    if (!pool || !instance) return false;
    pool->Release(instance);
    return true;
}

}  // namespace

bool PoolManager::Register(const IPoolIdentity& identity, std::shared_ptr<SceneObjectPool> pool) {
    return Add(objectPools, identity, std::move(pool));
}

bool PoolManager::Register(const IPoolIdentity& identity, std::shared_ptr<PoolablePool> pool) {
    return Add(poolablePools, identity, std::move(pool));
}

bool PoolManager::Register(const IPoolIdentity& identity, Ref<SceneObject> original) {
    const SceneObjectPool::Rules rules{
        .create = [original, parent = Ref<SceneObject>(Owner())] { return &Instantiate(*original, &*parent); },
        .onRelease = [](Ref<SceneObject> object) { object->SetActive(false); },
        .maxIdle = maxIdle,
    };
    // The rules can be built from an empty original, since it is dereferenced only when an
    // instance is made. This test then keeps such a pool from being registered.
    return original && Register(identity, std::make_shared<SceneObjectPool>(rules));
}

bool PoolManager::RegisterPoolable(const IPoolIdentity& identity, std::function<IPoolable&(SceneObject&)> instantiate) {
    const auto create = [instantiate = std::move(instantiate), parent = Ref<SceneObject>(Owner())] {
        IPoolable& poolable = instantiate(*parent);
        // This runs once for each instance, before the pool receives it, and so ahead of its first
        // OnGetHandle.
        poolable.OnCreateHandle();
        return &poolable;
    };
    // Unlike the pool for scene objects, these rules do not deactivate anything themselves. A
    // component that should vanish while idle has to see to it in its own handlers.
    const PoolablePool::Rules rules{
        .create = create,
        .onGet = [](Ref<IPoolable> poolable) { poolable->OnGetHandle(); },
        .onRelease = [](Ref<IPoolable> poolable) { poolable->OnReleaseHandle(); },
        .onDestroy = [](Ref<IPoolable> poolable) { poolable->OnDestroyHandle(); },
        .maxIdle = maxIdle,
    };
    return Register(identity, std::make_shared<PoolablePool>(rules));
}

bool PoolManager::GetObjectPool(const IPoolIdentity& identity, std::shared_ptr<SceneObjectPool>& pool) const {
    pool = Find(objectPools, identity);
    return pool != nullptr;
}

bool PoolManager::GetPoolablePool(const IPoolIdentity& identity, std::shared_ptr<PoolablePool>& pool) const {
    pool = Find(poolablePools, identity);
    return pool != nullptr;
}

bool PoolManager::GetObject(const IPoolIdentity& identity, Ref<SceneObject>& object) {
    return Take(objectPools, identity, object);
}

bool PoolManager::ReleaseObject(const IPoolIdentity& identity, Ref<SceneObject> object) {
    return GiveBack(objectPools, identity, object);
}

bool PoolManager::GetPoolable(const IPoolIdentity& identity, Ref<IPoolable>& poolable) {
    return Take(poolablePools, identity, poolable);
}

bool PoolManager::ReleasePoolable(const IPoolIdentity& identity, Ref<IPoolable> poolable) {
    return GiveBack(poolablePools, identity, poolable);
}

}  // namespace MySystem::GameElementSys::PoolSys
