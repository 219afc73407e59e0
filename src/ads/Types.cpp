#include "ads/Types.h"

#include "engine/data/TypeRegistry.h"

namespace MySystem {

void RegisterAdTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Types that content may name.
}

}  // namespace MySystem
