/*
 * Builds the calling thread's string pool on first use, and clears a string's text when it is
 * released.
 */
#include "framework/core/Pools.h"

namespace MySystem {

Engine::ObjectPool<std::string>& Pools::PoolStringBuilder() {
    thread_local Engine::ObjectPool<std::string> pool({
        .create = [] { return std::string(); },
        .onRelease = [](std::string& builder) { builder.clear(); },
        .maxIdle = 100,
    });
    return pool;
}

}  // namespace MySystem
