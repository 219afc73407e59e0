#pragma once

#include "framework/core/ASingleton.h"
#include "framework/core/IPluginController.h"
#include "services/firebase/IFirebaseController.h"

namespace MySystem::PluginSys::FirebaseSys {

/// Checks Firebase's dependencies and then initialises the controllers below it. Nothing waits for that, and when the
/// check fails they stay off for the whole run.
class FirebaseManager : public ASingleton<FirebaseManager>, public IPluginController {
public:
    static void Describe(Type<FirebaseManager>& type);

    void Initialize() override;
    bool IsInitializing() const { return isInitializing; }

protected:
    void OnDestroy() override;

private:
    Task<> TInitialize();

    /// Without effect: each backend has a switch of its own.
    bool isEnable_Analytics = true, isEnable_Crashlytics = true;
    bool isInitializing = true;
};

}  // namespace MySystem::PluginSys::FirebaseSys
