#pragma once

#include "framework/core/ASingleton.h"
#include "kits/googleplay/IPlayUpdate.h"
#include "services/googleplay/IGooglePlayController.h"

namespace MySystem::PluginSys::GooglePlaySys {

/// The store's in-app update, which nothing in the game starts. Anywhere but on Android it stays uninitialised.
class IAUpdateController : public ASingleton<IAUpdateController>, public Interface::IGooglePlayController {
public:
    void Initialize() override;

    Task<> TCheckForUpdate();
    bool CanCallStartUpdate() const;
    /// Decides from the update's priority and age whether, and how, to offer it. Acts once in a run.
    Task<> TStartUpdate();
    Task<> TUpdateImmediate();
    Task<> TUpdateFlexible();
    void Clear() { appUpdateInfo.reset(); }

private:
    Kits::IPlayUpdate* appUpdateManager = nullptr;
    std::optional<Kits::AppUpdateInfo> appUpdateInfo;
    bool wasActiveUpdate = false;
};

}  // namespace MySystem::PluginSys::GooglePlaySys
