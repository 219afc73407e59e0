/*
 * Turns on token registration and delivery metrics, then sets listeners that write to the log. The
 * settings are applied before the listeners and `isInitialized` comes last.
 */
#include "services/firebase/FirebaseMessageController.h"

#include "kits/Kit.h"
#include "kits/firebase/IFirebaseMessaging.h"

namespace MySystem::PluginSys::FirebaseSys {

void FirebaseMessageController::Initialize() {
    if (!IsEnabled()) return;
    Kits::IFirebaseMessaging& messaging = Kits::Get<Kits::IFirebaseMessaging>();
    messaging.SetTokenRegistrationOnStart(true);
    messaging.SetDeliveryMetricsExport(true);
    // The token is a credential, so only its arrival is logged.
    messaging.SetListeners(
        [](const std::string&) { Log::Info("FirebaseMessaging_TokenReceived: "); },
        [](const std::string& message) { Log::Info("FirebaseMessaging_MessageReceived: {}", message); });
    isInitialized = true;
}

// The answer is awaited only for its completion; the token itself is not kept or returned.
Task<> FirebaseMessageController::TGetToken() {
    co_await Kits::Await(Kits::Get<Kits::IFirebaseMessaging>().GetToken());
}

}  // namespace MySystem::PluginSys::FirebaseSys
