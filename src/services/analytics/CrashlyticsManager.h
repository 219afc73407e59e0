#pragma once

#include "framework/core/ASingleton.h"
#include "framework/core/IGameManager.h"
#include "services/analytics/ICrashlyticsController.h"

namespace MySystem::CrashlyticsSys {

/// Passes each call to every registered backend, and then to the log. Main thread only.
class CrashlyticsManager : public ASingleton<CrashlyticsManager>, public IGameManager {
public:
    void Initialize() override { isInitialized = true; }

    static void AddCrashlyticsController(Ref<ICrashlyticsController> crashlyticsController);
    /// Removes a crash-report backend, whatever its name says.
    static void RemoveAnalyticsController(Ref<ICrashlyticsController> crashlyticsController);

    static void SetupUserId(const std::string& userId);
    static void SetupKey(const std::string& key, const std::string& value);
    static void LogCrash(const std::exception& exception);
    static void LogError(const std::string& error);
};

}  // namespace MySystem::CrashlyticsSys
