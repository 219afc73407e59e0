/*
 * Plays one game through simulated seconds and asks IAAAPI at set moments whether an interstitial
 * may be shown for a given key. The level index, the key and the time since the last ad are varied
 * in turn, so the order of the steps matters. The journal is read last, once the shown ad has left
 * its lines.
 */
#include "AdsGame.h"
#include "engine/scene/Scenes.h"
#include "services/remote/AdInterConditionalKey.h"
#include "shell/flow/MainFlowManager.h"
#include "support/TestInput.h"

namespace MySystem::PluginSys::IAASys {
namespace {

using namespace RemoteSys::AdInterConditionalKey;
using testing::HasSubstr;

TEST(ShippedRules, InterstitialsComeOnlyBetweenLaterLevelsAndSeldom) {
    AdsGame game;
    Scenes::Load("scenes/loader");
    game.Run(91);
    EXPECT_FALSE(IAAAPI::CanShowInterstitial(Win_Home));

    GameFlows::MainFlow::MainFlowManager::CurrentLevelReporter()->highestVirtualLevelIndex = 2;
    for (const char* key : {Play_Pause, Pause_Resume, Pause_Setting, Home_Setting, Setting_back}) {
        EXPECT_FALSE(IAAAPI::CanShowInterstitial(key)) << key;
    }

    // The back key closes the ad once it may, and never reaches the menu beneath.
    int navigations = 0;
    IAAAPI::ShowAdInterstitial([&] { ++navigations; }, IAAAPI::CanShowInterstitial(Win_Home));
    for (const int expected : {0, 1}) {
        game.Run(1.2);
        Tap(game, "escape");
        game.Frames(2);
        EXPECT_EQ(navigations, expected);
    }
    // The wait between two ads ends between these two runs: after 80 s more the answer is still
    // no, after 90 s it is yes.
    game.Run(80);
    EXPECT_FALSE(IAAAPI::CanShowInterstitial(LevelFailed_Home));
    game.Run(10);
    EXPECT_TRUE(IAAAPI::CanShowInterstitial(LevelFailed_Home));

    EXPECT_THAT(JournalLines("Analytics"),
                testing::IsSupersetOf({HasSubstr("screen_name=UiMenuHome"),
                                       HasSubstr("type=Interstitial action=Success panel=UiMenuHome")}));
    EXPECT_FALSE(game.Logged("UiPopupQuit"));
}

}  // namespace
}  // namespace MySystem::PluginSys::IAASys
