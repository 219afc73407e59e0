#pragma once

#include <string>

#include "engine/core/ObjectPool.h"

namespace MySystem::Pools {

/// Empty strings that keep their capacity. Each thread has a pool of its own.
Engine::ObjectPool<std::string>& PoolStringBuilder();

}  // namespace MySystem::Pools
