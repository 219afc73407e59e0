/*
 * Fills the one global type registry by handing it to each module in turn, the engine's first,
 * then the kits' and the game's own. ConnectShell comes last, after all of them have registered.
 */
#include "app/GameTypes.h"

#include "ads/Types.h"
#include "combat/Types.h"
#include "economy/Types.h"
#include "elements/Types.h"
#include "engine/data/TypeRegistry.h"
#include "framework/Types.h"
#include "kits/Types.h"
#include "services/Types.h"
#include "shell/Types.h"

namespace MySystem {

void RegisterGameTypes() {
    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    Engine::RegisterEngineTypes(types);
    Kits::RegisterKitTypes(types);
    RegisterFrameworkTypes(types);
    RegisterElementTypes(types);
    RegisterEconomyTypes(types);
    RegisterServiceTypes(types);
    RegisterAdTypes(types);
    RegisterCombatTypes(types);
    RegisterShellTypes(types);
    ConnectShell();
}

}  // namespace MySystem
