/*
 * Declares the single call that adds the service classes to a type registry.
 */
#pragma once

#include "engine/Types.h"

namespace MySystem {

void RegisterServiceTypes(Engine::TypeRegistry& types);

}  // namespace MySystem
