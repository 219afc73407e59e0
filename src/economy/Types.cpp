#include "economy/Types.h"

#include "engine/data/TypeRegistry.h"

namespace MySystem {

void RegisterEconomyTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Types that content may name.
}

}  // namespace MySystem
