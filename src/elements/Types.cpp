#include "elements/Types.h"

#include "elements/pool/PoolManager.h"
#include "engine/data/TypeRegistry.h"

namespace MySystem {

void RegisterElementTypes(Engine::TypeRegistry& types) {
    types.Add<GameElementSys::PoolSys::PoolManager>();
}

}  // namespace MySystem
