/*
 * Declares the one function that registers this module's element types.
 */
#pragma once

#include "engine/Types.h"

namespace MySystem {

void RegisterElementTypes(Engine::TypeRegistry& types);

}  // namespace MySystem
