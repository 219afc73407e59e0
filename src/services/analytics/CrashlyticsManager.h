#pragma once

#include "framework/core/ASingleton.h"
#include "shell/app/IGameManager.h"

namespace MySystem::CrashlyticsSys {

/// A crash-report backend. It registers itself with `CrashlyticsManager` when it is ready.
class ICrashlyticsController : public virtual IInitializable {
public:
    virtual void SetupUserId(const std::string& userId) = 0;
    virtual void SetupKey(const std::string& key, const std::string& value) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void LogError(const std::string& error) = 0;
};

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
