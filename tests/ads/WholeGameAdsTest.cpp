/*
 * Drives the whole game, menus and levels included, with ads switched on. GameWithAds supplies the
 * usual path: WinChests jumps to the fourth level, wins it and stops at the chest menu, from where
 * a test clicks `Bonus` for a rewarded ad or `Home` for an interstitial. Fill and remote values
 * are set before Launch, and results are read from visible labels, the reached menu and the
 * Analytics journal.
 */
#include "AdsGame.h"
#include "engine/ui/UiText.h"
#include "services/remote/AdInterConditionalKey.h"
#include "shell/menus/UiMenuHome.h"
#include "shell/menus/UiMenuLevelCompleted.h"
#include "shell/menus/UiMenuLevelFailed.h"
#include "shell/menus/UiMenuWinChest.h"
#include "support/game/WholeGame.h"

namespace MySystem::PluginSys::IAASys {
namespace {

using namespace GameFlows::MainFlow::Ui;
using namespace RemoteSys::AdInterConditionalKey;
using testing::HasSubstr;

/// Seconds that the shipped rules keep between two interstitials, and after the start.
constexpr double interstitialSpacing = 300;

struct GameWithAds : WholeGame {
    GameWithAds() : WholeGame(Ads::Shown) {}

    // A label that is missing or hidden reads as empty text, which the case without any banner
    // compares against.
    static std::string TextOf(std::string_view name) {
        const Ref<SceneObject> label = Engine::Ui::FindVisible(name);
        return label ? label->Require<UiText>().ShownText() : "";
    }

    /// Wins the fourth level, which is late enough for an interstitial and leads to the chests.
    void WinChests() {
        Flow().SwitchToMenuHome_CreateLevel(0, 3, true);
        ASSERT_TRUE(Reaches<UiMenuHome>());
        // The jump has won none of the earlier levels, so the index that the ad rules look at is
        // set by hand.
        Flow().CurrentLevelReporter()->highestVirtualLevelIndex = 3;
        Play();
        Flow().WinLevel();
        ASSERT_TRUE(Reaches<UiMenuLevelCompleted>());
        Run(1);
        Click(*this, "Continue");
        ASSERT_TRUE(Reaches<UiMenuWinChest>());
        Run(1);
    }

    void WatchAdOf(std::string_view button) {
        Click(*this, button);
        Run(6);
        Click(*this, "AdCloseBt");
        Run(1);
    }
};

TEST(WholeGameAds, TheFirstNetworkWithFillServesUnlessTheRemotePriorityNamesAnother) {
    const struct {
        int networksWithoutFill;
        // A null name means that no network serves that kind. In the last case `ironsource` moves
        // the rewarded ad to ironSource in spite of the different capital, while the banner stays
        // with AdMob.
        const char *priority, *banner, *rewarded;
    } cases[] = {
        {0, "", "AdMob", "AdMob"}, {1, "", "AppLovin MAX", "AppLovin MAX"},  {2, "", "ironSource", "ironSource"},
        {3, "", nullptr, nullptr}, {0, "ironsource", "AdMob", "ironSource"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        GameWithAds game;
        int place = 0;
        // `place` counts the networks in the order visited. With 1 without fill, place 0 (AdMob)
        // gets false and places 1 and 2 get true, so AppLovin MAX is the first to serve; with 3,
        // none has any.
        AdsGame::ForEachNetwork([&](auto& network) { network.hasFill = place++ >= expected.networksWithoutFill; });
        Assets::Provide("settings/remote_values", fmt::format(R"({{"AdsPriority_Reward": "{}",
            "AdsParam_Interstitial_ConditionalDefault": false}})",
                                                              expected.priority));
        game.Launch();
        game.WinChests();

        EXPECT_EQ(bool(Engine::Ui::FindVisible("HouseBanner")), !expected.banner);
        EXPECT_EQ(game.TextOf("Strip/Network"),
                  expected.banner ? fmt::format("Placeholder banner for {}", expected.banner) : "");
        Click(game, "Bonus");
        game.Frames(3);
        EXPECT_EQ(IAAManager::Instance()->IsShowingAdFullScreen(), expected.rewarded != nullptr);
        if (expected.rewarded) EXPECT_THAT(game.TextOf("Card/Line"), HasSubstr(expected.rewarded));
    }
}

TEST(WholeGameAds, TheJournalOfALevelHoldsItsScreensItsAdsAndTheirRevenueInOrder) {
    GameWithAds game;
    game.Launch();
    // One long frame uses up the wait after the start; without it the interstitial on `Home` would
    // not be due yet.
    game->RunFrame(interstitialSpacing);
    game.WinChests();
    game.WatchAdOf("Bonus");
    game.WatchAdOf("Home");
    ASSERT_TRUE(game.Reaches<UiMenuHome>());

    const auto step = [](const char* text) { return testing::StartsWith(fmt::format("IAA_Status type={}", text)); };
    const auto screen = [](const char* name) {
        return testing::StartsWith(fmt::format("screen_view screen_name={} ", name));
    };
    const std::vector<testing::Matcher<std::string>> expected = {
        "collection_on",
        HasSubstr("ad_format=Banner"),
        screen("UiMenuHome"),
        screen("UiMenuHome"),  // Again, with the fourth level behind it.
        screen("UiMenuPlay"),
        screen("UiMenuLevelCompleted"),
        screen("UiMenuWinChest"),
        step("Rewarded action=Start id=Bonus panel=UiMenuWinChest"),
        step("Rewarded action=Success id=Bonus"),
        HasSubstr("ad_format=Rewarded"),
        step("Rewarded action=Rewarded id=Bonus"),
        step("Interstitial action=Start panel=UiMenuWinChest"),
        step("Interstitial action=Success"),
        HasSubstr("ad_format=Interstitial"),
        "ad_revenue_with_threshold value=0.012 currency=USD",
        screen("UiMenuHome"),
    };
    EXPECT_THAT(JournalLines("Analytics"), testing::ElementsAreArray(expected));
}

TEST(WholeGameAds, NoKeyReachesTheMenuBeneathAnAd) {
    GameWithAds game;
    game.Launch();
    game.WinChests();
    Click(game, "Bonus");
    game.Frames(3);
    // Counted once the ad is up: a menu opened beneath it would add a screen_view line.
    const size_t linesBefore = JournalLines("Analytics").size();
    // The keys take about 0.8 s in all, too early for the first escape to close the ad, and an
    // enter follows each arrow to press whatever it might have selected.
    for (const char* key : {"escape", "enter", "downArrow", "enter", "leftArrow", "enter", "upArrow", "enter"}) {
        Tap(game, key);
        game.Run(0.1);
    }
    game.Run(5);
    EXPECT_EQ(JournalLines("Analytics").size(), linesBefore);

    Tap(game, "escape");
    game.Run(1);
    EXPECT_THAT(JournalLines("Analytics").back(), HasSubstr("action=Rewarded"));
    EXPECT_TRUE(game.Reaches<UiMenuWinChest>());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(WholeGameAds, InterstitialsComeOnlyBetweenLaterLevelsAndSeldom) {
    GameWithAds game;
    game.Launch();
    game->RunFrame(interstitialSpacing);
    EXPECT_FALSE(IAAAPI::CanShowInterstitial(Win_Home));
    game.Flow().CurrentLevelReporter()->highestVirtualLevelIndex = 2;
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
    EXPECT_FALSE(game.Logged("UiPopupQuit"));

    // Even with the 2.4 s of watching added, 290 s falls short of 300; ten more pass it.
    game->RunFrame(interstitialSpacing - 10);
    EXPECT_FALSE(IAAAPI::CanShowInterstitial(LevelFailed_Home));
    game->RunFrame(10);
    EXPECT_TRUE(IAAAPI::CanShowInterstitial(LevelFailed_Home));
}

TEST(WholeGameAds, ALevelLostBehindThePausesAdCannotBeResumed) {
    GameWithAds game;
    // Play_Pause is given no conditions, so the pause shows its ad 2 s into a level, with no wait
    // for the spacing.
    Assets::Provide("settings/remote_values", R"({"AdsParam_Interstitial_ConditionalDefault": false,
        "AdsParam_Interstitial_ConditionalData": {"adInterConditionals": {"Play_Pause": {}}}})");
    game.Launch();
    game.Play();
    game.Run(2);
    Tap(game, "escape");
    // The level is lost while the ad is up, so closing it must lead to the failure menu and not
    // back to the pause.
    game.Flow().LoseLevel();
    game.Run(6);
    Click(game, "AdCloseBt");
    game.Run(2);
    EXPECT_TRUE(game.Reaches<UiMenuLevelFailed>());
}

}  // namespace
}  // namespace MySystem::PluginSys::IAASys
