#include "framework/Types.h"

#include "engine/data/TypeRegistry.h"

namespace MySystem {

void RegisterFrameworkTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Types that content may name.
}

}  // namespace MySystem
