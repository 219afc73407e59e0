#pragma once

#include "framework/core/IGameManager.h"
#include "framework/data/ADataManager.h"
#include "shell/settings/SettingData.h"

namespace MySystem::SettingSys {

/// Owns the settings file, counts launches and active time, and measures the frame rate. It needs the graphics and
/// audio settings managers and `CheckRealTime` to exist.
class SettingManager : public ADataManager<SettingManager, SettingData>, public IGameManager {
public:
    void Initialize() override;
    void FinishData() override;

    bool IsNewPlayer() const { return isNewPlayer; }
    /// At this launch, the time since the focus last returned in an earlier one.
    int64_t OfflineTime_Ticks() const { return offlineTime_Ticks; }
    static float Fps() { return Instance()->fps; }

    /// The time since the first launch, never below 0.
    static int64_t GetRetentionTicks();
    static int GetRetentionDays() { return static_cast<int>(GetRetentionTicks() / TimeSpan::ticksPerDay); }

    static void Change_EnableVibration(bool enable);
    static void Change_EnableAds(bool enable);

private:
    /// Measurements a second.
    static constexpr float fps_UpdateRate = 5;

    std::string FileName() const override { return "SettingData"; }
    void OnFocus(bool hasFocus) override;
    void OnAfterFrame() override;
    void OnDestroy() override;
    void GameManager_OnSaveData() { SaveData(); }

    bool isNewPlayer = false;
    int64_t offlineTime_Ticks = 0;
    /// The launch, or the last time that the focus returned.
    DateTime lastActiveTime;

    int fps_FrameCount = 0;
    float fps_DeltaTime = 0;
    float fps = 0;
};

}  // namespace MySystem::SettingSys
