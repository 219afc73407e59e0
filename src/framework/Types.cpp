/*
 * Adds the framework's own types to the registry that the caller passes in. The calls are
 * independent statements in a flat list, one for each type, and the function keeps no state of its
 * own.
 */
#include "framework/Types.h"

#include "engine/data/TypeRegistry.h"
#include "framework/core/DeactiveEditorObject.h"
#include "framework/core/StoreSettings.h"
#include "framework/data/RijndaelCryptography.h"
#include "framework/networking/CheckIpInfomation.h"
#include "framework/networking/CheckNetworking.h"
#include "framework/networking/CheckRealTime.h"
#include "framework/networking/NetworkSettings.h"
#include "framework/runtime/ThreadingManager.h"
#include "framework/runtime/TimeSpeedManager.h"

namespace MySystem {

// A new framework type needs its header included above and a line of its own here.
void RegisterFrameworkTypes(Engine::TypeRegistry& types) {
    types.Add<DeactiveEditorObject>();
    types.Add<CryptographySettings>();
    types.Add<StoreSettings>();
    types.Add<NetworkingSys::CheckIpInfomation>();
    types.Add<NetworkingSys::CheckNetworking>();
    types.Add<NetworkingSys::CheckRealTime>();
    types.Add<NetworkingSys::NetworkSettings>();
    types.Add<ThreadingManager>();
    types.Add<TimeSpeedManager>();
}

}  // namespace MySystem
