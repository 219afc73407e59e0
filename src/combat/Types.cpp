#include "combat/Types.h"

#include "engine/data/TypeRegistry.h"

namespace MySystem {

void RegisterCombatTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Types that content may name.
}

}  // namespace MySystem
