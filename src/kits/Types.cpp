#include "kits/Types.h"

#include "engine/data/TypeRegistry.h"

namespace Kits {

void RegisterKitTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    // Types that content may name.
}

}  // namespace Kits
