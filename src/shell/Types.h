#pragma once

#include "engine/Types.h"

namespace MySystem {

void RegisterShellTypes(Engine::TypeRegistry& types);
/// Tells the folders below the shell how to reach what they read of it: the application root, the current panel, the
/// level's report and the settings.
void ConnectShell();

}  // namespace MySystem
