/*
 * Declares the two registration functions without pulling in any combat class.
 */
#pragma once

#include "engine/Types.h"

namespace MCharacterController {

void RegisterCharacterTypes(Engine::TypeRegistry& types);

}  // namespace MCharacterController

namespace MySystem {

// Includes the character types, so this call alone is enough.
void RegisterCombatTypes(Engine::TypeRegistry& types);

}  // namespace MySystem
