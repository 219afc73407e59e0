/*
 * Gives the ad controllers their shared way to the manager, the reward report and the log lines.
 */
#include "ads/core/AAdController.h"

#include "ads/core/IAAManager.h"
#include "framework/core/ExtString.h"

namespace MySystem::PluginSys::IAASys {

// The manager must exist by now, since the pointer is dereferenced unchecked.
IAAManager& AAdController::GetIAAManager() {
    return *IAAManager::Instance();
}

void AAdController::Success(AdType type) {
    GetIAAManager().OnRewarded(type, index);
}

// The reason is fixed, so this suits only a load that stopped for want of an id.
void AAdController::Log_LoadFailed(std::string_view loadType) const {
    Log::Error("{}_Failed: {}\nReason: {}", loadType, AdsControllerName(), reasonFailed_IdIsNullOrEmpty);
}

void AAdController::Log_Native_Register(NativeAdType nativeAdType, bool result) {
    Log::Warning("Log_Native_Register: {}\nResult: {}", EnumName(nativeAdType), ExtString::ToText(result));
}

}  // namespace MySystem::PluginSys::IAASys
