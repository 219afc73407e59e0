#pragma once

#include <memory>

#include "ads/core/IAAData.h"
#include "framework/safevalue/SafeValue.h"
#include "shell/settings/AudioSettingData.h"
#include "shell/settings/GraphicSettingData.h"

namespace MySystem::SettingSys {

/// The player's settings and the usage counters: the save file "SettingData". Times are local.
class SettingData : public IData {
public:
    static void Describe(Type<SettingData>& type);
    /// Empty until `SettingManager` has loaded it.
    static Ref<SettingData> Instance();

    void Initialize() override;

    int64_t game_FirstOpenTime_Ticks = 0;
    /// The last time that the focus returned. A launch does not count.
    int64_t game_LastOpenTime_Ticks = 0;
    /// Launches, this one included.
    int game_ActiveCount = 0;
    double game_ActiveTime_Seconds = 0;
    // A member that a file lacks keeps these, as a new record has them.
    bool enableVibration = true;
    /// False switches off all advertisements but the rewarded ones.
    SafeBool enableAds = true;
    int rate_ShowCount = 0;
    /// The index of the chosen star; -1 until the player has rated.
    int rate_Value = -1;

    // Each is created by its own manager.
    std::shared_ptr<AudioSetting::AudioSettingData> audioSettingData;
    std::shared_ptr<Graphic::GraphicSettingData> graphicSettingData;
    std::shared_ptr<PluginSys::IAASys::IAAData> iAAData;
};

}  // namespace MySystem::SettingSys
