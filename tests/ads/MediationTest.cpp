/*
 * Drives the ad manager over three scripted controllers and checks whom it asks, in what order and
 * when. FakeController writes interstitial calls to a log such as "show1 load0 ", and the tests
 * report loads, failures and closes to the manager by hand. TakeCalls empties the log as it reads,
 * so an expectation covers the calls since the last one. The last two tests go without the
 * fixture: one compares placements, the other starts the game without settings.
 */
#include "AdsGame.h"
#include "engine/data/TypeRegistry.h"
#include "framework/networking/CheckNetworking.h"
#include "services/remote/RemoteManager.h"
#include "services/remote/RemotePrefs.h"
#include "shell/settings/SettingData.h"

namespace MySystem::PluginSys::IAASys {
namespace {

using RemoteSys::RemotePrefs;
using testing::HasSubstr;

/// Notes what it is asked about interstitials, and reports nothing by itself.
struct FakeController : AAdController {
    enum class OnShow { Refuses, Shows, FailsAtOnce };
    struct Calls : std::string {};

    AdControllerType GetAdControllerType() const override { return static_cast<AdControllerType>(index + 1); }
    Task<> TInitialize(int newIndex) override {
        index = newIndex;
        return {};
    }
    void LoadAd(AdType type) override { Note(type, "load"); }
    bool ShowAd(AdType type) override {
        Note(type, "show");
        // The failure reaches the manager before ShowAd returns, and the return value still says
        // true.
        if (onShow == OnShow::FailsAtOnce) GetIAAManager().OnShow_Failed(type, index, "broken");
        return onShow != OnShow::Refuses;
    }
    void HideAd(AdType) override {}
    void DestroyAd(AdType) override {}
    void Note(AdType type, const char* call) const {
        if (type == AdType::Interstitial) AppLocal<Calls>() += fmt::format("{}{} ", call, index);
    }

    OnShow onShow = OnShow::Refuses;
};

/// Over three controllers, which go by "AdMob", "IronSource" and "ApplovinMax".
struct Mediation : testing::Test {
    static void SetUpTestSuite() {
        [[maybe_unused]] static const bool once = (TypeRegistry::Global().Add<FakeController>(), true);
    }

    Mediation() {
        // The inactive child between A and B takes no index: A, B and C are 0, 1 and 2, as the
        // first loads show.
        game.Start(R"({"children": {"Plugins": {"PluginManager": {}, "RemoteManager": {}, "IAAManager": {},
            "FirebaseManager": {}, "FirebaseAnalyticsController": {}, "children": {
            "A": {"FakeController": {}}, "Off": {"active": false, "FakeController": {}}, "B": {"FakeController": {}}, "C": {"FakeController": {}}}}}})");
        game.Run(5);
        EXPECT_EQ(TakeCalls(), "load0 load1 load2 ");
    }

    static std::string TakeCalls() { return std::exchange(AppLocal<FakeController::Calls>(), {}); }
    static FakeController& Fake(int index) {
        return *AdsGame::Manager()
                    .GetAdControllerAbstract(static_cast<AdControllerType>(index + 1))
                    .As<FakeController>();
    }
    static std::string CurrentAfterSuccessOf(int index) {
        AdsGame::Manager().Interstitial_OnLoad_Success(index);
        return AdsGame::CurrentName(AdType::Interstitial);
    }

    /// Goes through the gate and, if it is open, through a whole ad.
    bool Passes(const std::string& key) {
        // A refused key reports no ad; an open gate is followed by a show and a close, which feed
        // the gate's counts and times.
        const bool isOpen = IAAAPI::CanShowInterstitial(key);
        if (isOpen) {
            game.Manager().Interstitial_OnShow_Success(0);
            game.Manager().Interstitial_OnClose(0);
        }
        return isOpen;
    }

    AdsGame game;
};

TEST_F(Mediation, TheRemotePriorityRanksFirstAndThenTheOrderOfTheChildren) {
    EXPECT_EQ(CurrentAfterSuccessOf(1), "IronSource");
    EXPECT_EQ(CurrentAfterSuccessOf(2), "IronSource");
    EXPECT_EQ(CurrentAfterSuccessOf(0), "AdMob");
    RemotePrefs::AdsPriority_Interstitial.Set("APPLOVINmax");
    EXPECT_EQ(CurrentAfterSuccessOf(2), "ApplovinMax");
    EXPECT_EQ(CurrentAfterSuccessOf(0), "ApplovinMax");

    // Index 0 is not the current one, so its failure changes nothing. Index 2 is, and its failure
    // ends the readiness even though 1 had loaded.
    game.Manager().Interstitial_OnLoad_Failed(0, "none");
    EXPECT_TRUE(game.Manager().CanShowInterstitial());
    game.Manager().Interstitial_OnLoad_Failed(2, "none");
    EXPECT_FALSE(game.Manager().CanShowInterstitial());
}

TEST_F(Mediation, AShowFallsBackThroughTheListAndReloadsWhenNobodyCan) {
    CurrentAfterSuccessOf(1);
    EXPECT_FALSE(game.Manager().Interstitial_Show());
    // The current controller goes first, then the whole list in order, with 1 asked again. When
    // nobody shows, all three load.
    EXPECT_EQ(TakeCalls(), "show1 show0 show1 show2 load0 load1 load2 ");

    Fake(2).onShow = FakeController::OnShow::Shows;
    EXPECT_TRUE(game.Manager().Interstitial_Show());
    EXPECT_EQ(TakeCalls(), "show1 show0 show1 show2 ");
    game.Run(4.9);
    EXPECT_FALSE(game.Manager().Interstitial_Show());

    SettingSys::SettingData::Instance()->enableAds = false;
    EXPECT_FALSE(game.Manager().Interstitial_ShowImmediately());
    EXPECT_TRUE(game.Manager().Rewarded_Show(1));
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(Mediation, AFailureFromInsideTheShowStillNavigatesOnce) {
    Fake(0).onShow = FakeController::OnShow::FailsAtOnce;
    int navigations = 0;
    // The manager hears of the failure while still inside the show, so it must neither navigate
    // again nor count the ad as showing afterwards.
    IAAAPI::ShowAdInterstitial([&] { ++navigations; }, true);
    EXPECT_FALSE(game.Manager().IsShowingAdFullScreen());
    EXPECT_EQ(navigations, 1);
    game.Manager().Interstitial_OnClose(0);
    EXPECT_EQ(navigations, 1);
}

TEST_F(Mediation, ThreeFailuresInEverySevenAreRetriedOnTheOthers) {
    std::string retried;
    // A retry comes between 2.9 and 3.1 seconds after the failure and leaves out index 1, which
    // failed. Failures 1 to 3 are retried, 4 to 7 are not, and 8 opens the next round of seven.
    for (int failure = 1; failure <= 8; ++failure) {
        game.Manager().Interstitial_OnLoad_Failed(1, "none");
        game.Run(2.9);
        EXPECT_EQ(TakeCalls(), "");
        game.Run(0.2);
        retried += TakeCalls() == "load0 load2 " ? 'y' : '-';
    }
    EXPECT_EQ(retried, "yyy----y");
    EXPECT_TRUE(game.Logged("Interstitial_OnLoad_Failed: IronSource\nReason: none"));
}

TEST_F(Mediation, ARetryOutlastsASuccessAndWaitsForTheNetwork) {
    NetworkingSys::CheckNetworking::SetNetworkable(false);
    game.Manager().Interstitial_OnLoad_Failed(2, "none");
    // The success of 0 does not cancel the retry owed for 2; that waits for the network and then
    // loads the other two.
    CurrentAfterSuccessOf(0);
    game.Run(10);
    EXPECT_EQ(TakeCalls(), "");
    NetworkingSys::CheckNetworking::SetNetworkable(true);
    game.Frames();
    EXPECT_EQ(TakeCalls(), "load0 load1 ");
}

TEST_F(Mediation, ARewardForAnotherPlacementFailsTheRequest) {
    Fake(0).onShow = FakeController::OnShow::Shows;
    std::string outcome;
    IAAAPI::ShowAdRewarded(
        7, [&] { outcome += "paid"; }, [&] { outcome += "failed"; });
    // Placement 7 was asked for, so a reward for 8 ends the request as failed, and the right one
    // comes too late to pay.
    IAAAPI::AdsManager_OnRewardedRewarded(8);
    IAAAPI::AdsManager_OnRewardedRewarded(7);
    EXPECT_EQ(outcome, "failed");
    EXPECT_THAT(JournalLines("Analytics"), testing::Contains(HasSubstr("action=Failed id=null message=Invalid item")));
}

TEST_F(Mediation, AListenerJoinsTheRequestInProgressAndNoLaterOne) {
    Fake(0).onShow = FakeController::OnShow::Shows;
    std::string outcome;
    const auto note = [&](const char* text) { return [&outcome, text] { outcome += text; }; };
    IAAAPI::ShowAdInterstitial(note("went "), true);
    IAAAPI::AdInterAction().Add(note("too "));
    game.Manager().Interstitial_OnShow_Failed(0, "broken");
    game.Manager().Interstitial_OnClose(0);

    IAAAPI::ShowAdRewarded(7, note("skipped "), nullptr);
    IAAAPI::AdRewardedRewardedAction().Add(note("skipped "));
    // The second request replaces the first together with its listener, so neither skipped note is
    // heard.
    IAAAPI::ShowAdRewarded(7, note("paid "), nullptr);
    IAAAPI::AdRewardedRewardedAction().Add(note("too"));
    IAAAPI::AdRewardedFailedAction().Add(note("failed"));
    game.Manager().Rewarded_OnRewarded(0);
    EXPECT_EQ(outcome, "went too paid too");
}

TEST_F(Mediation, TheGateCountsAndTimesEachPlacementAndAllTogether) {
    // A count limit of N lets an ad through while no more than N went before. With localCount 1,
    // twice passes at 0 and 1 and stops at 2; few, with globalCount 2, passes after those two ads
    // and stops at 3.
    RemoteSys::RemoteManager::Instance()->adInterConditionalData = {{
        {"off", {{.enable = false}}},
        {"late", {{.levelIndex = 1}}},
        {"twice", {{.localCount = 1}}},
        {"few", {{.globalCount = 2}}},
        {"rare", {{.globalTime = 60}}},
        {"spaced", {{.localTime = 30}}},
        {"null", std::nullopt},
    }};
    // Times run from the last ad. After spaced passes, 29 seconds are too few; the ad for null
    // does not restart its clock, so 2 more make 31 and it passes. That ad does restart the clock
    // for rare, which is refused at 59 and passes at 61.
    const struct {
        float wait;
        const char* key;
        bool passes;
    } steps[] = {
        {0, "off", false},     {0, "late", false},  {0, "rare", false},  {0, "spaced", false}, {0, "twice", true},
        {0, "twice", true},    {0, "twice", false}, {0, "few", true},    {0, "few", false},    {30, "spaced", true},
        {29, "spaced", false}, {0, "null", true},   {2, "spaced", true}, {59, "rare", false},  {2, "rare", true},
    };
    for (const auto& step : steps) {
        game->RunFrame(step.wait);
        EXPECT_EQ(Passes(step.key), step.passes) << "step " << &step - steps;
    }
    RemotePrefs::AdsParam_Interstitial_ConditionalDefault.Set(false);
    EXPECT_FALSE(Passes("unknown"));
}

TEST_F(Mediation, RevenueBelowTheThresholdIsCarriedAcrossARestart) {
    const auto earn = [this] { game.Manager().AdController_OnAdRevenue({.currency = "EUR", .value = 0.004}); };
    earn();
    earn();
    game.Restart();
    game.Run(1);
    EXPECT_THAT(JournalLines("Analytics"), testing::Not(testing::Contains(HasSubstr("threshold"))));

    // The first two made 0.008, below the threshold. This one brings 0.008 + 0.004 = 0.012, which
    // is sent whole; the carried sum then starts from zero, so the fourth leaves 0.004 while the
    // total grows to 0.016.
    earn();
    EXPECT_EQ(JournalLines("Analytics").back(), "ad_revenue_with_threshold value=0.012 currency=USD");
    earn();
    EXPECT_DOUBLE_EQ(IAAData::Instance()->razuveTroas, 0.004);
    EXPECT_DOUBLE_EQ(IAAData::Instance()->totalRevenue, 0.016);
}

TEST(Placements, EqualOneAnotherByKeyAndATextByName) {
    const TestApp app;
    const auto catalog = Assets::Load<IAAProductCatalogAsset>("settings/rewarded_placements");
    const IAAProductIdentity chest("Chest"), empty("");
    EXPECT_TRUE(*catalog->GetIAAProductInfo(chest) == chest);
    EXPECT_TRUE(chest == "Chest");
    EXPECT_TRUE(empty == 0);
    EXPECT_FALSE(empty == "");
    EXPECT_EQ(catalog->GetId(empty), "null");
}

TEST(MediationWithoutSettings, TakesTheWaysWithoutAnAd) {
    AdsGame game;
    game.Start(R"({"PluginManager": {}, "IAAManager": {}, "children": {"Settings": null}})");
    EXPECT_NE(game.TakeErrors(), "");
    std::string outcome;
    // Without settings nothing can be shown, so the callbacks run at once: the player still
    // navigates, and the reward request fails.
    IAAAPI::ShowAdInterstitial([&] { outcome += "went "; }, IAAAPI::CanShowInterstitial("Home_Play"));
    EXPECT_FALSE(IAAAPI::ShowAdRewarded(1, nullptr, [&] { outcome += "failed"; }));
    EXPECT_EQ(outcome, "went failed");
}

}  // namespace
}  // namespace MySystem::PluginSys::IAASys
