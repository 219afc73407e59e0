#include "services/Types.h"

#include "engine/data/TypeRegistry.h"

namespace MySystem {

void RegisterServiceTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Types that content may name.
}

}  // namespace MySystem
