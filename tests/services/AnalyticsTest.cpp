/*
 * Sends analytics calls through the shared managers and reads what each local backend wrote to its
 * journal. StartBackends supplies the token table, starts the components and runs half a second so
 * that they can initialise. Comparing the journals shows which backend received a call and in what
 * form. Other tests cover failing backends, test builds, damaged token tables and the Facebook
 * login state.
 */
#include "kits/local/LocalFacebook.h"
#include "services/analytics/AdjustManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/analytics/CrashlyticsManager.h"
#include "services/analytics/FacebookManager.h"
#include "services/firebase/FirebaseAnalyticsController.h"
#include "support/JournalLines.h"
#include "support/game/TestGame.h"

namespace MySystem::AnalyticsSys {
namespace {

using namespace AnalyticsStructures;
using namespace PluginSys;
using testing::ElementsAre;
using testing::HasSubstr;

void StartBackends(TestGame& game, std::string tokens = R"({"Rate_Status": "rate-token"})") {
    // The table must be in place before the game starts, because AdjustManager is configured to
    // read it by name.
    Assets::Provide("tokens.json", std::move(tokens));
    game.Start(R"({"PluginManager": {}, "AppsFlyerManager": {},
        "AdjustManager": {"appToken": "app-token", "info1": 987654, "environment": "Production", "eventTokensAsset": "tokens"},
        "FacebookManager": {}, "FirebaseManager": {}, "FirebaseAnalyticsController": {}, "FirebaseCrashlyticsController": {}})");
    game.Run(0.5);
}

TEST(Analytics, EachBackendGetsItsOwnFormOfEachCall) {
    TestGame game;
    StartBackends(game);
    AnalyticsManager::SetupUserId("");
    AnalyticsManager::SetupScreen("Home");
    AnalyticsManager::LogEvent(Rate_Status{.action = Rate_Status::Action::Rate, .count = "3", .value = "none"});
    // The id "None" is left out of the journal line, while the lower-case "none" of the event
    // before it is kept as a value.
    AnalyticsManager::LogEvent(IAA_Status{.type = IAA_Status::Type::Banner, .id = "None"});
    AnalyticsManager::LogEvent("score", 1.5f);
    AnalyticsManager::LogEvent_AdRevenue(
        {IAASys::AdControllerType::IronSource, "IronSource", "net", "unit", "Banner", "EUR", 0.5, "home"});
    AnalyticsManager::LogEvent("nameless", EventParameters{{"", "x"}});
    AnalyticsManager::LogEvent_Revenue("currencyless", 1, "");
    CrashlyticsSys::CrashlyticsManager::SetupKey("level", "4");

    EXPECT_THAT(
        JournalLines("Analytics"),
        ElementsAre("collection_on", "user id=desktop", "screen_view screen_name=Home screen_class=VeltrixActivity",
                    "Rate_Status action=Rate count=3 value=none", "IAA_Status type=Banner", "score value=1.5",
                    "ad_impression ad_platform=IronSource ad_source=net ad_unit_name=unit ad_format=Banner "
                    "currency=EUR value=0.5"));
    // Of the named events only Rate_Status has a token in the table, so it is the only one that
    // appears here. Ad revenue arrives without a table entry, under a source name of its own.
    EXPECT_THAT(
        JournalLines("Adjust"),
        ElementsAre("start environment=Production logLevel=Info", "device", "event action=Rate count=3 value=none",
                    "ad_revenue source=ironsource_sdk network=net unit=unit placement=home amount=0.5 currency=EUR"));
    EXPECT_THAT(JournalLines("Crashlytics"), ElementsAre("collection_on", "key level=4"));
    EXPECT_THAT(JournalLines("Facebook"), ElementsAre("launch"));
    EXPECT_THAT(JournalLines("AppsFlyer"), ElementsAre());
    // Neither the tokens nor the number from the configuration may show up in the log or the
    // journal.
    EXPECT_THAT(game.LogText() + Files::Read(Kits::Journal::File()),
                testing::Not(testing::ContainsRegex("-token|987654")));
}

TEST(Analytics, AFailingBackendIsLoggedAndTheNextStillHears) {
    TestGame game;
    game.Start(R"({"AppsFlyerManager": {}, "FirebaseAnalyticsController": {}})")
        .Require<AppsFlyerManager>()
        .Initialize();
    // Repeats the initialisation made above, which must add no line to the backend's journal.
    AppsFlyerManager::Instance()->Initialize();
    FirebaseSys::FirebaseAnalyticsController::Instance()->Initialize();

    AnalyticsManager::LogEvent("jump", "high", true);
    // AppsFlyerManager throws for this call. The error is logged, and the event still reaches the
    // analytics journal.
    AnalyticsManager::LogEvent_Revenue("sale", 2.5, "USD");
    EXPECT_THAT(game.TakeErrors(), HasSubstr("Not implemented by AppsFlyerManager"));
    EXPECT_THAT(JournalLines("AppsFlyer"), ElementsAre("jump high=True"));
    EXPECT_EQ(JournalLines("Analytics").back(), "sale value=2.5 currency=USD");
}

TEST(Analytics, TestModeAndDevelopmentBuildsCollectNothingForReal) {
    // Either flag is enough by itself: collection is switched off and Adjust runs in Sandbox,
    // although its configuration says Production.
    for (bool Host::*flag : {&Host::wantsTestMode, &Host::isDevelopmentBuild}) {
        TestGame game([&](Application::Options& options) { options.host.*flag = true; });
        StartBackends(game);
        EXPECT_THAT(JournalLines("Analytics"), ElementsAre("collection_off"));
        EXPECT_THAT(JournalLines("Adjust"), ElementsAre("start environment=Sandbox logLevel=Debug"));
    }
}

TEST(Analytics, AMalformedTokenTableCostsOnlyAttribution) {
    // The first table is cut off and does not parse. The second is valid JSON but an array where
    // an object is needed. Both leave Adjust uninitialised, log an error that names the table, and
    // do not keep Facebook from starting.
    for (const char* tokens : {R"({"Rate_Status": )", R"(["Rate_Status"])"}) {
        TestGame game;
        StartBackends(game, tokens);
        EXPECT_THAT(game.TakeErrors(), HasSubstr("tokens"));
        EXPECT_FALSE(AdjustManager::Instance()->IsInitialized());
        EXPECT_TRUE(FacebookManager::Instance()->IsInitialized());
    }
}

TEST(Facebook, ALoginRunsItsActionWhetherOrNotTheUserAccepts) {
    TestGame game;
    StartBackends(game);
    FacebookManager& facebook = *FacebookManager::Instance();
    // This is the kit instance behind the manager, so changing its fields decides how the next
    // login or profile request turns out.
    auto& kit = AppLocal<Kits::LocalFacebook>();
    int actions = 0;
    const auto count = [&] { ++actions; };

    kit.userAcceptsLogin = false;
    facebook.Login_Read(count);
    facebook.GetInfo(count);
    // The refused login still ran its action, but GetInfo without a login did not, so the count is
    // 1. The accepted login and the GetInfo after it then bring it to 3.
    EXPECT_EQ(std::tuple(actions, facebook.isLogin, facebook.isloging), std::tuple(1, false, false));

    kit.userAcceptsLogin = true;
    facebook.Login_Publish(count);
    facebook.GetInfo(count);
    EXPECT_EQ(std::tuple(actions, facebook.isLogin, facebook.info_Name), std::tuple(3, true, "Player"));

    kit.profile.clear();
    facebook.GetInfo(count);
    // An event with a whole number leaves no journal line here, whereas the float below is passed
    // on as valueToSum.
    facebook.LogEvent("whole", int64_t{2});
    facebook.LogEvent("single", 2.5f);
    EXPECT_THAT(JournalLines("Facebook"), ElementsAre("launch", "refresh", "single valueToSum=2.5"));
    // Logging out must clear the user id as well as the login flag.
    facebook.Logout();
    EXPECT_EQ(std::tuple(facebook.isLogin, facebook.user_Id), std::tuple(false, ""));
}

}  // namespace
}  // namespace MySystem::AnalyticsSys
