/*
 * Spreads user ids, keys, exceptions and error texts over the registered crash-report backends,
 * using one list that the static calls share.
 */
#include "services/analytics/CrashlyticsManager.h"

#include "services/analytics/Backends.h"

namespace MySystem::CrashlyticsSys {

namespace {
Backends<ICrashlyticsController>& CrashlyticsControllers() {
    return AppLocal<Backends<ICrashlyticsController>>();
}
}  // namespace

void CrashlyticsManager::AddCrashlyticsController(Ref<ICrashlyticsController> crashlyticsController) {
    // A null or already registered backend is ignored.
    CrashlyticsControllers().Add(crashlyticsController);
}
void CrashlyticsManager::RemoveAnalyticsController(Ref<ICrashlyticsController> crashlyticsController) {
    CrashlyticsControllers().Remove(crashlyticsController);
}

void CrashlyticsManager::SetupUserId(const std::string& userId) {
    CrashlyticsControllers().SetupUserId(userId);
}

void CrashlyticsManager::SetupKey(const std::string& key, const std::string& value) {
    // Both texts are needed, so an empty value cannot be used to clear a key.
    if (key.empty() || value.empty()) return;
    CrashlyticsControllers().FanOut([&](auto& backend) { backend.SetupKey(key, value); });
    Log::Info("SetupKey\nkey: {}\nvalue: {}", key, value);
}

void CrashlyticsManager::LogCrash(const std::exception& exception) {
    // The backends come before the log, and one that throws does not keep the exception from the
    // rest or from the log.
    CrashlyticsControllers().FanOut([&](auto& backend) { backend.LogException(exception); });
    Log::Exception(exception);
}

void CrashlyticsManager::LogError(const std::string& error) {
    if (error.empty()) return;
    CrashlyticsControllers().FanOut([&](auto& backend) { backend.LogError(error); });
    Log::Error(error);
}

}  // namespace MySystem::CrashlyticsSys
