/*
 * Declares the one call that registers the framework's types.
 */
#pragma once

#include "engine/Types.h"

namespace MySystem {

void RegisterFrameworkTypes(Engine::TypeRegistry& types);

}  // namespace MySystem
