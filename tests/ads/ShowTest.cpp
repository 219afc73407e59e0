/*
 * Shows interstitial, rewarded and app-open ads through placeholder networks and checks what the
 * game gets back. TryEveryWay starts a new game for each pair of network and Way, and Watch
 * follows the ad from opening to close while the callbacks change the caller's counter. With the
 * Courier's `usesThread` set or not, the outcome must be the same.
 */
#include "AdsGame.h"
#include "kits/local/Courier.h"
#include "services/remote/RemotePrefs.h"
#include "shell/app/GameManager.h"
#include "shell/settings/SettingData.h"

namespace MySystem::PluginSys::IAASys {
namespace {

using Kits::PlaceholderSettings;
using RewardReport = PlaceholderSettings::RewardReport;
using testing::ElementsAre;
using testing::HasSubstr;

const IAAProductIdentity chest("Chest");

/// One way for a show to go.
struct Way {
    const char* name;
    PlaceholderSettings network;
    /// Before the player closes the ad; 0 when none should appear.
    float watchSeconds;
    // Expected runs of the two callbacks of a rewarded show. Closing early gives 0 and 0: it
    // neither pays nor counts as a failure.
    int rewards, failures;
};

const Way ways[] = {
    {"no fill", {.hasFill = false}, 0, 0, 1},
    {"failure to present", {.failsToShow = true}, 0, 0, 1},
    {"closed early", {}, 3, 0, 0},
    {"reward before the close", {.rewardReport = RewardReport::BeforeClose}, 6, 1, 0},
    {"reward after the close", {.rewardReport = RewardReport::AfterClose}, 6, 1, 0},
    {"a second reward report", {.rewardReport = RewardReport::BeforeAndAfter}, 6, 1, 0},
};

// `actionsRun` refers to the caller's counter, so it shows callbacks that run during the watch.
// With 0 seconds to watch, no ad may be up and the closing steps are skipped.
void Watch(AdsGame& game, const Way& way, const int& actionsRun) {
    game.Run(0.2);
    EXPECT_EQ(game.Manager().IsShowingAdFullScreen(), way.watchSeconds > 0);
    if (way.watchSeconds > 0) {
        // At 0.2 s the ad refuses to close; after the further 3 or 6 s it agrees.
        EXPECT_FALSE(game.CloseAd());
        game.Run(way.watchSeconds);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(actionsRun, 0);
        EXPECT_TRUE(game.CloseAd());
    }
    game.Run(1);
    EXPECT_FALSE(game.Manager().IsShowingAdFullScreen());
    EXPECT_TRUE(game->HasFocus());
    EXPECT_EQ(Time::Scale(), 1);
}

void TryEveryWay(bool usesThread) {
    for (const char* network : {"AdMob", "AppLovin MAX", "ironSource"}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(fmt::format("{}: {}", network, way.name));
            AdsGame game;
            AppLocal<Kits::Courier>().usesThread = usesThread;
            game.ForEachNetwork([&](PlaceholderSettings& settings) { settings = way.network; });
            Json changes;
            for (const std::string_view other : {"AdMob", "AppLovin MAX", "ironSource", "House"}) {
                // With House switched off too, nothing stands in for a network without fill, so
                // that way really ends in a failure.
                changes["children"]["Plugins"]["children"][fmt::format("Ads/{}", other)]["active"] = other == network;
            }
            game.StartAds(changes.ToText());

            int navigations = 0;
            IAAAPI::ShowAdInterstitial([&] { ++navigations; }, true);
            Watch(game, way, navigations);
            EXPECT_EQ(navigations, 1);

            // The reward is something in a saved record, which only a save after the payment can hold.
            int rewards = 0, failures = 0;
            // Each payment raises the stored number, so a second one would leave 2 in the record
            // instead of 1.
            const auto pay = [&] { SettingSys::SettingData::Instance()->rate_ShowCount = ++rewards; };
            IAAAPI::ShowAdRewarded(chest, pay, [&] { ++failures; });
            Watch(game, way, rewards);
            EXPECT_EQ(std::pair(rewards, failures), std::pair(way.rewards, way.failures));
            // By now a new ad should be ready: even a failure to present leaves fill for the next,
            // and just `no fill` has none.
            EXPECT_EQ(game.Manager().CanShowRewarded(), way.network.hasFill);

            // The test makes no save of its own, so the value read after the relaunch shows
            // whether the game saved after paying.
            game.Relaunch();
            game.Start();
            EXPECT_EQ(SettingSys::SettingData::Instance()->rate_ShowCount, way.rewards);
        }
    }
}

TEST(Show, NavigatesOnceAndPaysAtMostOnceHoweverItGoes) {
    TryEveryWay(false);
}

TEST(Show, DoesTheSameWithCallbacksFromAnotherThread) {
    TryEveryWay(true);
}

TEST(Show, AllNetworksAtOnceReportFromAnotherThread) {
    AdsGame game;
    AppLocal<Kits::Courier>().usesThread = true;
    game.ForEachNetwork(
        [](PlaceholderSettings& settings) { settings = {.loadDelay = 0, .closeDelay = 0, .rewardDelay = 0}; });
    game.StartAds();
    game.Manager().EveryFrame([&] {
        for (const AdType type : adTypes) game.Manager().Load(type);
    });

    int rewards = 0;
    for (int i = 0; i < 10; ++i) {
        IAAAPI::ShowAdRewarded(
            chest, [&] { ++rewards; }, nullptr);
        game.Frames(2);
        game.CloseAd();
    }
    EXPECT_EQ(rewards, 10);
    EXPECT_EQ(IAAData::Instance()->rewarded_ShowSuccessCount, 10);
}

TEST(Show, TheJournalHoldsEachStepAndItsRevenueInOrder) {
    AdsGame game;
    game.StartAds();
    IAAAPI::ShowAdInterstitial(nullptr, false);
    IAAAPI::ShowAdRewarded(chest, nullptr, nullptr);
    game.Run(6);
    game.CloseAd();
    IAAAPI::ShowAdInterstitial(nullptr, true);
    game.Run(3);
    game.CloseAd();
    // This comes straight after the close, before another interstitial has loaded, and gives the
    // last journal line, Failed with Loading.
    IAAAPI::ShowAdInterstitial(nullptr, true);

    // The rewarded ad's 0.004 brings no threshold line; one with 0.012 follows the interstitial's
    // revenue.
    EXPECT_THAT(
        JournalLines("Analytics"),
        ElementsAre(
            "collection_on", HasSubstr("ad_format=Banner"),
            "IAA_Status type=Rewarded action=Start id=Chest enableAds=True internetable=False networkable=True",
            HasSubstr("type=Rewarded action=Success id=Chest"),
            "ad_impression ad_platform=AdMob ad_source= ad_unit_name= ad_format=Rewarded currency=USD value=0.004",
            HasSubstr("type=Rewarded action=Rewarded id=Chest"), HasSubstr("type=Interstitial action=Start"),
            HasSubstr("type=Interstitial action=Success"), HasSubstr("ad_format=Interstitial"),
            "ad_revenue_with_threshold value=0.012 currency=USD", HasSubstr("type=Interstitial action=Start"),
            HasSubstr("type=Interstitial action=Failed message=Loading")));
}

TEST(Show, TestModePaysWithoutAnAdAndShowsNoOther) {
    AdsGame game([](Application::Options& options) { options.host.wantsTestMode = true; });
    game.StartAds();
    int rewards = 0;
    EXPECT_TRUE(IAAAPI::ShowAdRewarded(
        chest, [&] { ++rewards; }, nullptr));
    // No frame has run since the call, so the payment came within it.
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(game.Manager().Interstitial_ShowImmediately());
    EXPECT_FALSE(Ui::FindVisible("Strip"));
}

TEST(Show, AnAppOpenAdGreetsAReturnButNotTheReturnFromAnAdNorAfterFourHours) {
    AdsGame game;
    game.StartAds(R"({"children": {"Plugins": {"children": {"Ads/AppLovin MAX": {"active": false}}}}})");
    const auto isGreetedAfter = [&](double seconds) {
        game->SetFocus(false);
        game->RunFrame(seconds);
        game->SetFocus(true);
        game.Frames(3);
        return game.Manager().IsShowingAdFullScreen();
    };
    EXPECT_FALSE(isGreetedAfter(60)) << "the shipped remote values switch it off";

    RemoteSys::RemotePrefs::AdsAllow_AppOpen_FocusGame.Set(true);
    // Four hours is 14,400 s, and an absence of just that length already goes without a greeting.
    EXPECT_FALSE(isGreetedAfter(4 * 3600));
    game.Run(1);
    EXPECT_TRUE(isGreetedAfter(1));

    // The window's own focus does not wake the game beneath the ad.
    isGreetedAfter(20);
    EXPECT_FALSE(game->HasFocus());
    game.CloseAd();
    game.Run(1);
    EXPECT_FALSE(game.Manager().IsShowingAdFullScreen());
    EXPECT_TRUE(isGreetedAfter(1));
    game.Run(3);
    game.CloseAd();
    // No time runs between the close and this departure, whereas a second ran before the greeted
    // one above, so this counts as the return from the ad.
    EXPECT_FALSE(isGreetedAfter(5));
}

}  // namespace
}  // namespace MySystem::PluginSys::IAASys
