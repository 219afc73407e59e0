/*
 * Runs the shipped controllers for AdMob, AppLovin MAX and IronSource against local kits and
 * checks what becomes of loads, clicks, failures and revenue. What must be in force for the first
 * loads goes into StandInSettings or Preferences before StartAds, which already loads ads. After
 * that the tests announce kit events or press buttons, and many count lines in the game's log,
 * which keeps growing through a test.
 */
#include "AdsGame.h"
#include "ads/core/NativeTest.h"
#include "ads/networks/AdMobController.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UiText.h"
#include "kits/local/LocalAdMob.h"
#include "kits/local/LocalAppLovinMax.h"
#include "kits/local/LocalIronSource.h"
#include "shell/app/GameManager.h"

namespace MySystem::PluginSys::IAASys {
namespace {

using Kits::AdEvent;
using Kits::AdFormat;
using Kits::StandInSettings;
using testing::HasSubstr;

void OnAndroid(Application::Options& options) {
    options.host.platform = Platform::Android;
}

int TimesLogged(const AdsGame& game, std::string_view line) {
    // The views made by Split point into log, so it must stay alive until the count is done. Whole
    // lines are compared; a line that merely contains the text does not count.
    const std::string log = game.LogText();
    const std::vector<std::string_view> lines = Split(log, '\n');
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST(Networks, LoadsAskedForBeforeTheKitHasStartedBecomeOneRequest) {
    AdsGame game;
    // StartAds runs for 5 seconds, so the kit has not started when the three loads are asked for.
    // With 7 more the 10 have passed, and one success is logged.
    StandInSettings::Current().adMob.startDelay = 10;
    game.StartAds();
    for (int i = 0; i < 3; ++i) game.Manager().AppOpen_Load(IAAManager::onAll);
    EXPECT_TRUE(AppLocal<Kits::LocalAdMob>().units.empty());
    game.Run(7);
    EXPECT_EQ(TimesLogged(game, "AppOpen_OnLoad_Success: AdMob"), 1);
}

TEST(Networks, AClickedOrDestroyedBannerIsLoadedAgainAndAHeldOneIsNot) {
    AdsGame game;
    game.StartAds();
    // Performs the action, asks all three networks for a banner and gives the running totals of
    // successes, in the order AdMob, AppLovin MAX, IronSource.
    const auto loadsAfter = [&](const std::function<void()>& action) {
        action();
        game.Frames();
        game.Manager().Banner_Load(IAAManager::onAll);
        game.Run(1);
        return std::array{TimesLogged(game, "Banner_OnLoad_Success: AdMob"),
                          TimesLogged(game, "Banner_OnLoad_Success: ApplovinMax"),
                          TimesLogged(game, "Banner_OnLoad_Success: IronSource")};
    };
    EXPECT_EQ(loadsAfter([] {}), (std::array{1, 1, 1}));
    // Opened on AdMob and Clicked on AppLovin MAX make those two load again. Opened on IronSource
    // does not, so its total stays 1 until the banner is destroyed.
    EXPECT_EQ(loadsAfter([] {
                  AppLocal<Kits::LocalAdMob>().network.banner.lock()->Announce(AdEvent::Opened);
                  AppLocal<Kits::LocalAppLovinMax>().ads[AdFormat::Banner].Announce(AdEvent::Clicked);
                  AppLocal<Kits::LocalIronSource>().ads[AdFormat::Banner].Announce(AdEvent::Opened);
              }),
              (std::array{2, 2, 1}));
    EXPECT_FALSE(GameManager::IsEnable_Focus());
    EXPECT_EQ(loadsAfter([&] { game.Manager().Banner_Destroy(); }), (std::array{3, 3, 2}));
}

TEST(AdMob, EachControllerTakesItsOwnRemoteIdsAndASecondaryStartsWithItsMain) {
    AdsGame game(OnAndroid);
    Preferences::SetString("AdController_RemoteIds_AdMob",
                           R"({"BannerIds": ["b0"], "RewardedIds": ["r0", "r1"], "NativeIds": [""]})");
    // The main controller takes entry 0, giving r0 and b0. Second has remoteId 1 and gets r1, but
    // there is one banner id, so it keeps own. With -1, Local keeps local. Sample asks for the
    // test ids, which win over unused.
    game.StartAds(R"({"children": {"Plugins": {"children": {"Ads": {"children": {
        "Second": {"AdMobController": {"mainAdMobController": "AdMob", "remoteId": 1, "android_Banner_Id": "own"}},
        "Local": {"AdMobController": {"mainAdMobController": "AdMob", "remoteId": -1, "android_Rewarded_Id": "local"}},
        "Sample": {"AdMobController": {"enable_TestAd": true, "android_Rewarded_Id": "unused"}}}}}}}})");

    std::vector<std::string> rewarded, banners;
    for (const auto& [unit, ad] : AppLocal<Kits::LocalAdMob>().units) {
        if (unit.first == AdFormat::Rewarded) rewarded.push_back(unit.second);
        if (unit.first == AdFormat::Banner) banners.push_back(unit.second);
    }
    EXPECT_THAT(rewarded, testing::ElementsAre("r0", "r1", "local", AdMobController::android_Test_Rewarded_Id));
    EXPECT_THAT(banners, testing::ElementsAre("b0", "own", AdMobController::android_Test_Banner_Id));
    EXPECT_TRUE(game.Logged("Native_LoadAd_Failed: AdMob\nReason: Id Is Null or Empty"));
}

TEST(AdMob, UnreadableRemoteIdsLeaveTheConfiguredOnes) {
    AdsGame game(OnAndroid);
    // A text where a list is expected: the error names the field and the configured id stays.
    Preferences::SetString("AdController_RemoteIds_AdMob", R"({"BannerIds": "b0"})");
    game.StartAds();
    EXPECT_THAT(game.TakeErrors(), HasSubstr("BannerIds"));
    EXPECT_EQ(game.Manager().GetAdControllerAbstract<AdMobController>()->UnitId(AdType::Banner),
              AdMobController::android_Test_Banner_Id);
}

TEST(AdMob, ANativeAdFillsTheViewsThatAreRegistered) {
    AdsGame game;
    game.StartAds(R"({"children": {"Plugins": {"children": {"Ads": {"IAAManager": {"enable_Debug": false}}}}}})");
    EXPECT_EQ(TimesLogged(game, "AdLoader_OnNativeAdLoaded"), 1);
    // The dot wires the icon and the headline to the spawned object itself, so its own UiText
    // receives the headline.
    SceneObject& view =
        game.Spawn(R"({"UiText": {}, "UiImage": {}, "NativeTest": {"icon": ".", "headlineText": "."}})");
    NativeTest& buttons = view.Require<NativeTest>();
    EXPECT_FALSE(game.Manager().Native_RegisterSceneObject(NativeAdType::None, view));
    buttons.OnClick_RegisterBt();
    EXPECT_TRUE(game.Logged("Log_Native_Register: Icon\nResult: True"));
    EXPECT_EQ(view.Require<UiText>().Text(), "Placeholder ad");
    game.Frames();
    EXPECT_THAT(JournalLines("Analytics").back(), HasSubstr("ad_format=Native"));
    EXPECT_EQ(TimesLogged(game, "NativeAd_OnPaidEvent"), 1);

    buttons.OnClick_DestroyBt();
    // After the destroy there is no ad to register with, until a new load has had time to finish.
    EXPECT_FALSE(game.Manager().Native_RegisterSceneObject(NativeAdType::BodyText, view));
    buttons.OnClick_LoadBt();
    game.Run(1);
    EXPECT_TRUE(game.Manager().Native_RegisterSceneObject(NativeAdType::BodyText, view));
}

TEST(AdMob, TheMediationTestSuiteShowsOnlyInADevelopmentBuildWithTheLogInView) {
    AdsGame game;
    game.StartAds();
    // The case that shows must stay last. The log keeps its lines, so a later case would count 1
    // where 0 is expected.
    const std::pair<bool, bool> cases[] = {{false, true}, {true, false}, {true, true}};
    for (const auto& [isDevelopment, isConsoleVisible] : cases) {
        Host::Current().isDevelopmentBuild = isDevelopment;
        Host::Current().isDeveloperConsoleVisible = isConsoleVisible;
        AdMobController::OnClick_MediationTestSuiteShowBt();
        game.Run(0.5);
        const bool isShown = isDevelopment && isConsoleVisible;
        EXPECT_EQ(TimesLogged(game, "MediationTestSuite_OnMediationTestSuiteDismissed"), isShown ? 1 : 0);
        EXPECT_EQ(game.TakeErrors().empty(), isShown);
    }
}

TEST(AppLovinMax, FailuresNameTheUnitOrTheErrorAndRevenueNamesTheNetwork) {
    AdsGame game(OnAndroid);
    // With nothing from AdMob, the shows below go to AppLovin MAX.
    StandInSettings::Current().adMob.hasFill = false;
    game.StartAds(R"({"children": {"Plugins": {"children": {"Ads/AppLovin MAX": {"AppLovinMaxController": {
        "android_rewardedAdUnitId": "r", "android_bannerAdUnitId": "b"}}}}}})");
    EXPECT_EQ(JournalLines("Analytics").back(),
              "ad_impression ad_platform=ApplovinMax ad_source=Placeholder ad_unit_name=b ad_format=Banner "
              "currency=USD value=0.003");

    // Set after the start, so that ads load and then fail when shown. A rewarded failure gives the
    // unit id r as its reason, a rewarded interstitial the kit's error text.
    StandInSettings::Current().appLovinMax.failsToShow = true;
    IAAAPI::ShowAdRewarded(1, nullptr, nullptr);
    IAAAPI::ShowAdRewardedInterstitial(1, nullptr, nullptr);
    game.Frames();
    EXPECT_TRUE(game.Logged("Reward_OnShow_Failed: ApplovinMax\nReason: r\n"));
    EXPECT_TRUE(game.Logged("RewardedInterstitial_OnShow_Failed: ApplovinMax\nReason: The ad could not be presented"));
}

TEST(IronSource, AvailabilityCountsOnlyWhileALoadIsWaiting) {
    AdsGame game;
    Preferences::SetString("Ironsource_Appkey", "stored");
    // The long delay keeps the start's own load waiting.
    StandInSettings::Current().ironSource.loadDelay = 100;
    game.StartAds();
    auto& kit = AppLocal<Kits::LocalIronSource>();
    EXPECT_EQ(kit.appKey, "stored");

    // The first Unavailable ends the waiting load as a failure. With no load waiting, the
    // Available is no success and the second Unavailable no second failure.
    for (const AdEvent event : {AdEvent::Unavailable, AdEvent::Available, AdEvent::Unavailable})
        kit.ads[AdFormat::Rewarded].Announce(event);
    game->SetPaused(true);
    game.Frames();
    EXPECT_EQ(TimesLogged(game, "Reason: AdUnavailable"), 1);
    EXPECT_EQ(TimesLogged(game, "Reward_OnLoad_Success: IronSource"), 0);
    EXPECT_TRUE(kit.isPaused);
}

}  // namespace
}  // namespace MySystem::PluginSys::IAASys
