/*
 * Starts the settings that depend on the loaded file, then keeps the usage counters and the frame
 * rate up to date. `FinishData` runs once the record is there, and the focus and frame callbacks
 * do nothing before the manager is initialised.
 */
#include "shell/settings/SettingManager.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/Screen.h"
#include "framework/core/Saturating.h"
#include "framework/networking/CheckRealTime.h"
#include "shell/app/GameManager.h"
#include "shell/settings/AudioSettingManager.h"
#include "shell/settings/GraphicSettingManager.h"

namespace MySystem::SettingSys {

using NetworkingSys::CheckRealTime;

void SettingManager::Initialize() {
    ADataManager::Initialize();
    // Subscribes only after a successful start, so a save request cannot reach a manager without
    // its data.
    if (isInitialized) GameManager::OnSaveData().Add(this, &SettingManager::GameManager_OnSaveData);
}

void SettingManager::OnDestroy() {
    ADataManager::OnDestroy();
    GameManager::OnSaveData().Remove(this);
}

void SettingManager::FinishData() {
    // Both managers keep their records inside this one, so they can start only now that it is
    // loaded.
    Graphic::GraphicSettingManager::Instance()->Initialize();
    AudioSetting::AudioSettingManager::Instance()->Initialize();
    Haptics::SetEnabled(data->enableVibration);

    data->game_ActiveCount = NextCount(data->game_ActiveCount);
    // The count already includes this launch: a stored 0 becomes 1 and means a new player, a
    // stored 1 becomes 2 and does not.
    isNewPlayer = data->game_ActiveCount < 2;
    lastActiveTime = CheckRealTime::GetDateTime_Local();
    // Reads the stored time before `OnFocus` overwrites it.
    offlineTime_Ticks = (lastActiveTime - DateTime{data->game_LastOpenTime_Ticks}).ticks;
}

int64_t SettingManager::GetRetentionTicks() {
    const DateTime firstOpen{SettingData::Instance()->game_FirstOpenTime_Ticks};
    return std::max<int64_t>(0, (CheckRealTime::GetDateTime_Local() - firstOpen).ticks);
}

void SettingManager::Change_EnableVibration(bool enable) {
    SettingData::Instance()->enableVibration = enable;
    Haptics::SetEnabled(enable);
}

void SettingManager::Change_EnableAds(bool enable) {
    SettingData::Instance()->enableAds = enable;
}

void SettingManager::OnFocus(bool hasFocus) {
    if (!isInitialized) return;
    // Shows the target rate until the first new measurement is complete.
    fps = static_cast<float>(Screen::TargetFrameRate());
    fps_FrameCount = 0;
    fps_DeltaTime = 0;
    if (!hasFocus) return;

    const DateTime now = CheckRealTime::GetDateTime_Local();
    Data()->game_LastOpenTime_Ticks = now.ticks;
    // A clock that was set back gives a negative span, which counts as 0 so that the total never
    // shrinks.
    Data()->game_ActiveTime_Seconds += std::max(0.0, (now - lastActiveTime).TotalSeconds());
    lastActiveTime = now;
}

void SettingManager::OnAfterFrame() {
    if (!isInitialized) return;
    ++fps_FrameCount;
    fps_DeltaTime += Time::UnscaledDelta();
    // A measurement spans at least 1 / 5 = 0.2 seconds. At 50 frames a second, about ten frames of
    // 0.02 seconds fill it, and 10 / 0.2 gives 50.
    if (fps_DeltaTime < 1 / fps_UpdateRate) return;
    fps = static_cast<float>(fps_FrameCount) / fps_DeltaTime;
    fps_FrameCount = 0;
    fps_DeltaTime -= 1 / fps_UpdateRate;
}

}  // namespace MySystem::SettingSys
