/*
 * Declares the controller that stands between the game's crash reporting interface and Firebase,
 * started like the other Firebase controllers.
 */
#pragma once

#include "framework/core/ASingleton.h"
#include "services/analytics/ICrashlyticsController.h"
#include "services/firebase/IFirebaseController.h"

namespace MySystem::PluginSys::FirebaseSys {

class FirebaseCrashlyticsController : public ASingleton<FirebaseCrashlyticsController>,
                                      public Interface::IFirebaseController,
                                      public CrashlyticsSys::ICrashlyticsController {
public:
    static void Describe(Type<FirebaseCrashlyticsController>& type);

    void Initialize() override;

    void SetupUserId(const std::string& userId) override;
    void SetupKey(const std::string& key, const std::string& value) override;
    void LogException(const std::exception& exception) override;
    void LogError(const std::string& error) override;

private:
    // Defined in the source file, so it can be instantiated only there.
    template <class Operation, class... Arguments>
    void Call(Operation operation, const Arguments&... arguments);

    // Decides whether the service collects, not whether this controller registers itself or
    // forwards reports.
    bool enableCrashlytics = true;
};

}  // namespace MySystem::PluginSys::FirebaseSys
