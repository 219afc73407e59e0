#include "combat/Types.h"

#include "engine/data/TypeRegistry.h"

namespace MySystem {

void RegisterCombatTypes(Engine::TypeRegistry& types) {
    MCharacterController::RegisterCharacterTypes(types);
}

}  // namespace MySystem
