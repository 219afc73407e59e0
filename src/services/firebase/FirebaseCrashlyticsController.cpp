/*
 * Passes user ids, custom keys, exceptions and error messages on to the Crashlytics service.
 * `Initialize` registers the controller with `CrashlyticsManager` and raises `isInitialized`, and
 * the four reporting methods all go through `Call`, which drops a report made before that.
 */
#include "services/firebase/FirebaseCrashlyticsController.h"

#include "kits/Kit.h"
#include "kits/firebase/IFirebaseCrashlytics.h"
#include "services/analytics/CrashlyticsManager.h"

namespace MySystem::PluginSys::FirebaseSys {

using Service = Kits::IFirebaseCrashlytics;

void FirebaseCrashlyticsController::Describe(Type<FirebaseCrashlyticsController>& type) {
    type.Field("enableCrashlytics", &FirebaseCrashlyticsController::enableCrashlytics);
}

void FirebaseCrashlyticsController::Initialize() {
    if (!IsEnabled()) return;
    // Set in both cases, so a false flag turns collection off in the service itself, while the
    // controller still registers and forwards.
    Kits::Get<Service>().SetCollectionEnabled(enableCrashlytics);
    CrashlyticsSys::CrashlyticsManager::AddCrashlyticsController(this);
    isInitialized = true;
}

template <class Operation, class... Arguments>
void FirebaseCrashlyticsController::Call(Operation operation, const Arguments&... arguments) {
    // The flag is tested first, so an early or disabled call never looks up the service.
    if (isInitialized) Guarded<EngineError>([&] { (Kits::Get<Service>().*operation)(arguments...); });
}

void FirebaseCrashlyticsController::SetupUserId(const std::string& userId) {
    Call(&Service::SetUserId, userId);
}
void FirebaseCrashlyticsController::SetupKey(const std::string& key, const std::string& value) {
    Call(&Service::SetCustomKey, key, value);
}
void FirebaseCrashlyticsController::LogException(const std::exception& exception) {
    Call(&Service::LogException, exception);
}
void FirebaseCrashlyticsController::LogError(const std::string& error) {
    Call(&Service::LogMessage, error);
}

}  // namespace MySystem::PluginSys::FirebaseSys
