/*
 * Declares the single call that adds the ad types to a registry.
 */
#pragma once

#include "engine/Types.h"

namespace MySystem {

void RegisterAdTypes(Engine::TypeRegistry& types);

}  // namespace MySystem
