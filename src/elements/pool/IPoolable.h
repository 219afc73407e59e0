#pragma once

#include "elements/pool/Identity.h"

namespace MySystem::GameElementSys::PoolSys {

struct PoolKind {};
using IPoolIdentity = IIdentity<PoolKind>;
using PoolIdentity = Identity<PoolKind>;

/// A pooled component, which is also the key of its own pool.
class IPoolable : public IPoolIdentity {
public:
    virtual void OnCreateHandle() = 0;
    /// At every take, the first one included.
    virtual void OnGetHandle() = 0;
    virtual void OnReleaseHandle() = 0;
    /// When it is given back to a full pool, which forgets it but does not destroy it.
    virtual void OnDestroyHandle() = 0;
    /// Gives itself back through `PoolManager::ReleasePoolable`.
    virtual void Release() = 0;
};

}  // namespace MySystem::GameElementSys::PoolSys
