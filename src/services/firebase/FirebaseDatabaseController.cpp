/*
 * Opens the database at `url` if the controller is enabled, and keeps the guarded call's result as
 * `isInitialized`.
 */
#include "services/firebase/FirebaseDatabaseController.h"

#include "kits/Kit.h"
#include "kits/firebase/IFirebaseDatabase.h"

namespace MySystem::PluginSys::FirebaseSys {

void FirebaseDatabaseController::Initialize() {
    if (IsEnabled()) isInitialized = Guarded([] { Kits::Get<Kits::IFirebaseDatabase>().Open(url); });
}

}  // namespace MySystem::PluginSys::FirebaseSys
