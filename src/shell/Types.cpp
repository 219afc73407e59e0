#include "shell/Types.h"

#include "engine/data/TypeRegistry.h"

namespace MySystem {

void RegisterShellTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Types that content may name.
}

}  // namespace MySystem
