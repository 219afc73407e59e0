/*
 * Declares the function that adds the kits' types to a registry.
 */
#pragma once

#include "engine/Types.h"

namespace Kits {

void RegisterKitTypes(Engine::TypeRegistry& types);

}  // namespace Kits
