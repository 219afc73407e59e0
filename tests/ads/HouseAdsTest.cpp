/*
 * Checks the house ads that take over when the networks have nothing to show. The fixture starts
 * the game with fill turned off for three networks, and the tests then ask AdOfflineManager or
 * IAAAPI for an ad and read the visible labels, rewards and time scale. Installed apps are changed
 * through the host, followed by a loss and return of focus.
 */
#include "AdsGame.h"
#include "ads/house/AdOfflineManager.h"
#include "engine/ui/UiText.h"
#include "framework/networking/CheckNetworking.h"
#include "framework/runtime/TimeSpeedManager.h"

namespace MySystem::PluginSys::IAASys::AdOfflineSys {
namespace {

constexpr const char *quillo = "com.veltrix.quillodrift", *orbinest = "com.veltrix.orbinest";

struct HouseAds : testing::Test {
    void StartWithoutFill(std::string_view managerSettings = "{}") {
        // Fill goes off before the start, so the first loads already come back empty. In the
        // format text below, doubled braces stand for single ones and the lone pair takes
        // managerSettings.
        game.ForEachNetwork([](auto& network) { network.hasFill = false; });
        game.StartAds(
            fmt::format(R"({{"children": {{"House ads": {{"AdOfflineManager": {} }} }} }})", managerSettings));
    }

    void ReturnWithInstalled(std::vector<std::string> applications) {
        Host::Current().installedApplications = std::move(applications);
        game->SetFocus(false);
        game->SetFocus(true);
        game.Frames();
    }

    // Gives an empty text for a label that is not visible, which is how ShowBanner tells that no
    // banner came up.
    static std::string TextOf(std::string_view name) {
        const Ref<SceneObject> label = Ui::FindVisible(name);
        return label ? label->Require<UiText>().ShownText() : "";
    }

    static std::string ShowBanner() {
        AdOfflineManager::Banner_ShowAd_Handle();
        return TextOf("HouseBanner/Title");
    }

    AdsGame game{[](Application::Options& options) { options.host.platform = Platform::Android; }};
};

TEST_F(HouseAds, EachKindStaysWithAnAppUntilThatIsInstalled) {
    StartWithoutFill();
    EXPECT_EQ(ShowBanner(), "Quillo Drift");
    ReturnWithInstalled({quillo});
    EXPECT_EQ(ShowBanner(), "Orbinest");
    // Quillo Drift is free to be advertised again, but the banner leaves its app only when that
    // one is installed.
    ReturnWithInstalled({});
    EXPECT_EQ(ShowBanner(), "Orbinest");

    EXPECT_TRUE(AdOfflineManager::Icon_ShowAd_Handle(AdOffline_IconType::Home));
    EXPECT_FALSE(AdOfflineManager::Icon_ShowAd_Handle(AdOffline_IconType::Lose));
    // The icon is still at the first app while the banner is at the second: the two kinds keep
    // separate places.
    EXPECT_TRUE(Ui::FindVisible("Quillo Drift icon"));
    AdOfflineManager::Icon_HideAds_Handle();
    EXPECT_FALSE(Ui::FindVisible("Quillo Drift icon"));

    ReturnWithInstalled({orbinest});
    EXPECT_EQ(ShowBanner(), "Quillo Drift");
    ReturnWithInstalled({quillo, orbinest});
    EXPECT_EQ(ShowBanner(), "");
    EXPECT_FALSE(AdOfflineManager::Reward_ShowAd_Handle());
}

TEST_F(HouseAds, TheBannerGivesWayToANetworksOwn) {
    StartWithoutFill();
    game.Run(15);
    EXPECT_TRUE(Ui::FindVisible("HouseBanner"));
    Kits::StandInSettings::Current().appLovinMax.hasFill = true;
    game.Run(45);
    EXPECT_FALSE(Ui::FindVisible("HouseBanner"));
    EXPECT_EQ(TextOf("Strip/Network"), "Placeholder banner for AppLovin MAX");
}

TEST_F(HouseAds, TheVideoStopsTheGameAndPaysOnlyWhenWatchedToItsEnd) {
    StartWithoutFill();
    // Half speed, not 1, shows that closing brings back the former scale.
    Time::SetScale(0.5f);
    // The first pass closes after 2.4 + 3.0 = 5.4 seconds, when the button is there but nothing is
    // paid. The second closes after 2.4 + 8.5 = 10.9, past the end, and pays once although the
    // video was asked for twice.
    for (const auto& [seconds, expected] : {std::pair{3.0, 0}, {8.5, 1}}) {
        int rewards = 0;
        EXPECT_TRUE(IAAAPI::ShowAdRewarded(
            1, [&] { ++rewards; }, nullptr));
        // Asked twice, as by an impatient player.
        AdOfflineManager::Reward_ShowAd_Handle();
        game.Run(2.4);
        EXPECT_EQ(TextOf("Countdown"), "08 seconds remaining");
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(game.CloseAd());

        game.Run(seconds);
        EXPECT_TRUE(game.CloseAd());
        EXPECT_EQ(rewards, expected);
        EXPECT_EQ(Time::Scale(), 0.5f);
        EXPECT_FALSE(game.Manager().IsShowingAdFullScreen());
    }
}

TEST_F(HouseAds, TheVideoKeepsTheGameStillThroughAFocusChangeAndLeavesAPauseInForce) {
    StartWithoutFill();
    for (const bool isPaused : {false, true}) {
        // The pause is set before the video, so on closing the scale must go back to 0 in the
        // second pass and to 1 in the first.
        if (isPaused) TimeSpeedManager::Instance()->PauseTimeScale(true);
        EXPECT_TRUE(IAAAPI::ShowAdRewarded(1, nullptr, nullptr));
        game.Run(1);
        game->SetFocus(false);
        game.Frames();
        game->SetFocus(true);
        game.Frames();
        EXPECT_EQ(Time::Scale(), 0);

        game.Run(10);
        EXPECT_TRUE(game.CloseAd());
        EXPECT_EQ(Time::Scale(), isPaused ? 0 : 1);
    }
}

TEST_F(HouseAds, AnInterstitialIsNeverChosenButItsViewCountsDownAndReportsItsClose) {
    StartWithoutFill();
    EXPECT_FALSE(AdOfflineManager::Interstitial_ShowAd_Handle());

    game.Spawn(R"({"Canvas": {}, "children": {"View": {"template": "ads/screen",
        "AdOfflineInterstitial": {"closeBt_Obj": "AdCloseBt", "description_TMP": "Countdown"},
        "children": {"AdCloseBt": {"UiButton": {"onClick": "AdOfflineInterstitial.OnClick_Close"}}}}}})")
        .Find("View")
        ->Require<AdOfflineInterstitial>()
        .ShowAd();
    // At 2.6 seconds the label reads 00 but the close button is not yet visible; by 3.1 it is. The
    // label alone does not tell that the view can be closed.
    game.Run(2.6);
    EXPECT_EQ(TextOf("Countdown"), "00 seconds remaining");
    EXPECT_FALSE(game.CloseAd());
    game.Run(0.5);
    EXPECT_TRUE(game.CloseAd());
    EXPECT_TRUE(game.Logged("Interstitial_OnClose: AdsOffline"));
}

TEST_F(HouseAds, TheOfflineSwitchesHaveOppositeSenses) {
    StartWithoutFill(R"({"banner_OfflineOnly": true, "reward_OfflineOnly": true})");
    // Both switches are on, yet without internet the banner shows and the reward is refused, and
    // with internet it is the other way round.
    for (const bool hasInternet : {false, true}) {
        NetworkingSys::CheckNetworking::SetInternetable(hasInternet);
        EXPECT_EQ(AdOfflineManager::Banner_ShowAd_Handle(), !hasInternet);
        EXPECT_EQ(AdOfflineManager::Reward_ShowAd_Handle(), hasInternet);
    }
}

TEST_F(HouseAds, AnAppWithABrokenTemplateIsPassedOverAndAViewOpensItsOwnAppsPage) {
    Assets::Provide("templates/ads/quillo_drift", R"({"Nonsense": {}})");
    Assets::Provide("settings/store", R"({"appDetailsPrefix": "https://store.invalid/details?id="})");
    std::vector<std::string> opened;
    Host::Current().browser = [&](const std::string& address) { opened.push_back(address); };
    StartWithoutFill();
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("Nonsense"));

    EXPECT_EQ(ShowBanner(), "Orbinest");
    Ui::FindVisible("HouseBanner")->Require<AdOfflineBanner>().OnClick_OpenURL();
    // Neither index opens a page, so the one address recorded is the banner's: the prefix followed
    // by the application id.
    AdOfflineManager::Instance()->OnClick_IconAd_OpenURL(-1);
    AdOfflineManager::Instance()->OnClick_IconAd_OpenURL(2);
    EXPECT_THAT(opened, testing::ElementsAre("https://store.invalid/details?id=com.veltrix.orbinest"));
}

}  // namespace
}  // namespace MySystem::PluginSys::IAASys::AdOfflineSys
