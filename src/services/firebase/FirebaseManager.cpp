/*
 * Starts Firebase in the background: `Initialize` launches `TInitialize`, which checks the
 * dependencies and, if they are available, initialises the child controllers. `OnDestroy` disposes
 * of the app only after a successful check.
 */
#include "services/firebase/FirebaseManager.h"

#include "kits/Kit.h"
#include "kits/firebase/IFirebaseApp.h"

namespace MySystem::PluginSys::FirebaseSys {

void FirebaseManager::Describe(Type<FirebaseManager>& type) {
    type.Field("isEnable_Analytics", &FirebaseManager::isEnable_Analytics)
        .Field("isEnable_Crashlytics", &FirebaseManager::isEnable_Crashlytics);
}

void FirebaseManager::Initialize() {
    isInitializing = true;
    Start(TInitialize());
}

Task<> FirebaseManager::TInitialize() {
    co_await Delay(0.1f);
    try {
        const Kits::DependencyStatus status =
            co_await Kits::Await(Kits::Get<Kits::IFirebaseApp>().CheckAndFixDependencies());
        isInitialized = status == Kits::DependencyStatus::Available;
        if (!isInitialized) Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
    // Reached after a failure or an exception too, so code that polls `IsInitializing` does not
    // wait for ever. It drops before the children are initialised, so it covers the dependency
    // check alone.
    isInitializing = false;
    if (!isInitialized) co_return;

    Log::Info("FireBase Initialize Successful");
    InitializeChildren<Interface::IFirebaseController>(*this);
}

void FirebaseManager::OnDestroy() {
    if (isInitialized) Kits::Get<Kits::IFirebaseApp>().Dispose();
    ASingleton::OnDestroy();
}

}  // namespace MySystem::PluginSys::FirebaseSys
