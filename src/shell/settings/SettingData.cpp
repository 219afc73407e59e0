/*
 * Names the members of the settings record for the save file and gives a new player's record its
 * first values.
 */
#include "shell/settings/SettingData.h"

#include "framework/networking/CheckRealTime.h"
#include "shell/settings/SettingManager.h"

namespace MySystem::SettingSys {

// The quoted names are independent of the member names, so a member can be renamed freely.
// Changing a quoted name makes older files lack that entry, and the member then keeps its default.
void SettingData::Describe(Type<SettingData>& type) {
    type.Base<IData>()
        .Field("Game_FirstOpenTime_Ticks", &SettingData::game_FirstOpenTime_Ticks)
        .Field("Game_LastOpenTime_Ticks", &SettingData::game_LastOpenTime_Ticks)
        .Field("Game_ActiveCount", &SettingData::game_ActiveCount)
        .Field("Game_ActiveTime_Seconds", &SettingData::game_ActiveTime_Seconds)
        .Field("AudioSettingData", &SettingData::audioSettingData)
        .Field("GraphicSettingData", &SettingData::graphicSettingData)
        .Field("EnableVibration", &SettingData::enableVibration)
        .Field("EnableAds", &SettingData::enableAds)
        .Field("Rate_ShowCount", &SettingData::rate_ShowCount)
        .Field("Rate_Value", &SettingData::rate_Value)
        .Field("IAAData", &SettingData::iAAData);
}

Ref<SettingData> SettingData::Instance() {
    return DataOf<SettingManager>();
}

void SettingData::Initialize() {
    // One reading of the clock fills both, so on a new record the first and the last opening are
    // exactly equal.
    game_FirstOpenTime_Ticks = game_LastOpenTime_Ticks = NetworkingSys::CheckRealTime::GetDateTime_Local().ticks;
    game_ActiveCount = 0;
    game_ActiveTime_Seconds = 0;
    enableVibration = true;
    enableAds = true;
    rate_ShowCount = 0;
    rate_Value = -1;
    // Dropping the three nested records here makes a reset cover them too; their managers create
    // new ones.
    audioSettingData = nullptr;
    graphicSettingData = nullptr;
    iAAData = nullptr;
    IData::Initialize();
}

}  // namespace MySystem::SettingSys
