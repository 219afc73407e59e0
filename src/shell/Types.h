#pragma once

#include "engine/Types.h"

namespace MySystem {

void RegisterShellTypes(Engine::TypeRegistry& types);

}  // namespace MySystem
