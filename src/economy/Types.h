/*
 * Declares the one call that adds the economy's types to the registry passed in.
 */
#pragma once

#include "engine/Types.h"

namespace MySystem {

void RegisterEconomyTypes(Engine::TypeRegistry& types);

}  // namespace MySystem
