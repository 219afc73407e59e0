/*
 * Checks that settings survive a restart, are written in a fixed form, and can be read from a file
 * that is incomplete or written by hand. The tests change settings through their managers or data,
 * start or restart a TestGame, and compare both the stored data and what reached the screen,
 * graphics and haptics. Data prepared for a launch must be set before Start or Restart, since it
 * is applied there.
 */
#include "engine/platform/Haptics.h"
#include "engine/render/Graphics.h"
#include "shell/app/GameManager.h"
#include "shell/settings/AudioSettingManager.h"
#include "shell/settings/GraphicSettingManager.h"
#include "shell/settings/SettingManager.h"
#include "support/game/MemberNames.h"
#include "support/game/TestGame.h"

namespace MySystem::SettingSys {
namespace {

using namespace AudioSetting;
using namespace Graphic;

float VolumeOf(AudioGroupType group) {
    return AudioSettingData::Instance()->GetAudioGroupSettingData(group).value().volume;
}

TEST(Settings, SurviveARestartAndLaunchesAreCounted) {
    TestGame game;
    game.Start();
    EXPECT_TRUE(SettingManager::Instance()->IsNewPlayer());
    SettingManager::Change_EnableVibration(false);
    SettingManager::Change_EnableAds(false);
    GraphicSettingData::Instance()->qualityLevel = 0;
    AudioSettingManager::Instance()->ChangeAudioGroupVolume(AudioGroupType::BGM, 0.25f);
    game.Run(30);
    game->SetFocus(false);
    game->SetFocus(true);
    game.Frames();

    // The second launch comes 49 hours after the first. The game was last active 30 seconds in, so
    // it was offline for 49 * 3600 - 30 = 176370 seconds, and 49 hours hold 2 full days.
    game.options.virtualStart = *game.options.virtualStart + TimeSpan::FromHours(49);
    game.Restart();
    EXPECT_EQ(SettingData::Instance()->game_ActiveCount, 2);
    EXPECT_NEAR(SettingData::Instance()->game_ActiveTime_Seconds, 30, 0.1);
    EXPECT_NEAR(TimeSpan{SettingManager::Instance()->OfflineTime_Ticks()}.TotalSeconds(), 49 * 3600 - 30, 0.1);
    EXPECT_EQ(SettingManager::GetRetentionDays(), 2);
    EXPECT_FALSE(SettingManager::Instance()->IsNewPlayer());
    EXPECT_FALSE(Haptics::IsEnabled());
    EXPECT_FALSE(SettingData::Instance()->enableAds);
    EXPECT_EQ(Graphics::QualityLevel(), 0);
    EXPECT_EQ(VolumeOf(AudioGroupType::BGM), 0.25f);
}

TEST(Settings, AreSavedUnderTheirMemberNamesInOrder) {
    TestGame game;
    game.Start();
    GameManager::SaveData();
    const Json saved = Json::Parse(game.ReadSave("SettingData"));
    // The order counts as well as the names, so moving or renaming a member fails here.
    EXPECT_EQ(MemberNames(saved),
              "IsInitialized Version Game_FirstOpenTime_Ticks Game_LastOpenTime_Ticks Game_ActiveCount "
              "Game_ActiveTime_Seconds AudioSettingData GraphicSettingData EnableVibration EnableAds Rate_ShowCount "
              "Rate_Value IAAData SaveNumber SaveDigest");
    EXPECT_EQ(MemberNames(saved.At("EnableAds")), "isInitialized value value_Encode protectionKey IsInitialized Value");
    // The group is keyed by its name, but its type inside is saved as a number.
    EXPECT_EQ(saved.At("AudioSettingData").At("AudioGroupSettingDatas").At("SFX").ToIndentedText(),
              "{\n  \"AudioGroupType\": 4,\n  \"Enable\": true,\n  \"Volume\": 1.0\n}");
}

TEST(Settings, AFileWrittenByHandLoadsAndIsCompleted) {
    TestGame game;
    // The tick count is above 2^53 and odd, so it survives only if read as a 64-bit integer:
    // doubles of that size lie 128 apart. "game_activecount" is matched in spite of its case, and
    // this launch raises 41 to 42.
    game.WriteSave("SettingData", R"({
        "IsInitialized": true, "Version": "0.9", "Game_FirstOpenTime_Ticks": 638501544301234567, "Unknown": [1],
        "game_activecount": 41,
        "AudioSettingData": {"IsInitialized": true,
            "AudioGroupSettingDatas": {"UI": {"AudioGroupType": 3, "Enable": false, "Volume": 0.0}}},
        "GraphicSettingData": {"IsInitialized": true, "ResolutionDivide": 2, "TextureQuality": 2, "ShadowQuality": 0}})");
    // Set before the start, when the saved resolution is applied: 2400 becomes 960, and the width
    // shrinks by the same 0.4, from 1080 to 432.
    Screen::SetSize({1080, 2400});
    game.Start(R"({"children": {"Settings": {"GraphicSettingManager": {"usedURP": false}}}})");

    EXPECT_EQ(SettingData::Instance()->game_FirstOpenTime_Ticks, 638501544301234567);
    EXPECT_EQ(SettingData::Instance()->game_ActiveCount, 42);
    EXPECT_EQ(SettingData::Instance()->Version(), Host::Current().version);
    EXPECT_EQ(VolumeOf(AudioGroupType::UI), 0);
    EXPECT_EQ(VolumeOf(AudioGroupType::VoiceIn), 1);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    EXPECT_EQ(Screen::Resolution(), PixelSize(432, 960));
    EXPECT_EQ(Graphics::SkippedMipLevels(), 3);
    EXPECT_EQ(Graphics::GetShadowMode(), ShadowMode::None);
    // What the file lacks keeps the defaults of a new record.
    EXPECT_TRUE(SettingData::Instance()->enableAds);
    EXPECT_TRUE(Haptics::IsEnabled());
    EXPECT_EQ(SettingData::Instance()->rate_Value, -1);
    // "Unknown" is left out, so the file is kept before a save replaces it.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(game.DataFolder() / "set-aside")), 1);
}

TEST(Settings, AGroupsListenersHearItsClampedVolume) {
    TestGame game;
    std::string heard;
    const auto listen = [&](const char* name) {
        // The name is captured by value because it is a parameter of listen, which has returned by
        // the time the callback runs.
        AudioSettingManager::RegisterChangeAudioGroupVolumeCallback(
            AudioGroupType::SFX,
            [&, name](AudioGroupType, float volume) { heard += fmt::format("{}{} ", name, volume); });
    };
    game.CreateRoot();
    // Registered before the game has run a frame, this listener hears nothing later on.
    listen("early");
    game.Run(2);
    listen("a");
    listen("b");
    // 1.7 is heard as 1 and -0.2 as 0, by both listeners in the order they registered. The BGM
    // change between them goes unheard, and a volume of 0 also switches the group off.
    AudioSettingManager::Instance()->ChangeAudioGroupVolume(AudioGroupType::SFX, 1.7f);
    AudioSettingManager::Instance()->ChangeAudioGroupVolume(AudioGroupType::BGM, 0.5f);
    AudioSettingManager::Instance()->ChangeAudioGroupVolume(AudioGroupType::SFX, -0.2f);
    EXPECT_EQ(heard, "a1 b1 a0 b0 ");
    EXPECT_FALSE(AudioSettingData::Instance()->GetAudioGroupSettingData(AudioGroupType::SFX)->enable);
    EXPECT_NEAR(SettingManager::Fps(), 60, 5);
}

}  // namespace
}  // namespace MySystem::SettingSys
