#pragma once

#include "engine/Types.h"

namespace MySystem {

void RegisterCombatTypes(Engine::TypeRegistry& types);

}  // namespace MySystem
