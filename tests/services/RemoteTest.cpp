/*
 * Checks the way of remote values from a fetch through Preferences into RemotePrefs and
 * RemoteManager. Fetch offers a JSON file as the server's answer and initialises the controller,
 * which copies accepted values into Preferences. Other tests write a preference themselves and
 * call its update method, which skips the fetch. Rejected input must leave the earlier value in
 * force.
 */
#include "engine/platform/Preferences.h"
#include "kits/local/LocalFirebase.h"
#include "kits/local/StandInSettings.h"
#include "services/firebase/FirebaseRemoteController.h"
#include "services/remote/RemoteManager.h"
#include "services/remote/RemotePrefs.h"
#include "support/game/TestGame.h"

namespace MySystem::RemoteSys {
namespace {

using PluginSys::FirebaseSys::FirebaseRemoteController;

struct Remote : testing::Test {
    Remote() { game.Start(R"({"RemoteManager": {}, "FirebaseRemoteController": {}})"); }

    // The file and the setting that points to it must be in place before Initialize, which begins
    // the fetch. The five frames give it time to end. Calling this again in the same game fetches
    // again.
    void Fetch(std::string values) {
        Assets::Provide("server.json", std::move(values));
        Kits::StandInSettings::Current().remoteValues = "server.json";
        FirebaseRemoteController::Instance()->Initialize();
        game.Frames(5);
    }

    /// The rule of "Home_Play" as JSON, or "none".
    static std::string Rule() {
        AdInterConditional rule;
        return RemoteManager::Instance()->GetAdInterConditional("Home_Play", rule) ? ToJson(rule).ToText() : "none";
    }

    // Fields other than the level keep their defaults, so comparing the text also catches a rule
    // that picked up a stray value.
    static std::string RuleWithLevel(int levelIndex) {
        return ToJson(AdInterConditional{.levelIndex = levelIndex}).ToText();
    }

    TestGame game;
};

TEST_F(Remote, FetchedValuesAreKeptAcrossARestartAndBadOnesChangeNothing) {
    // These are the defaults before any fetch; the fetched values below differ from them, so that
    // a copy can be told from no change.
    EXPECT_EQ(RemotePrefs::Razuve_threshold(), 0.01f);
    EXPECT_TRUE(RemotePrefs::AdsAllow_AppOpen_OpenGame());

    // Blanks around a number or a truth value and capital letters are accepted: " 0.25" is read as
    // 0.25 and "FALSE " as false. The rules come as a nested object, not as quoted text.
    Fetch(R"({"AdsRazuve_threshold": " 0.25", "AdsAllow_AppOpen_OpenGame": "FALSE ", "AdsPriority_Reward": "AdMob",
              "AdController_RemoteIds_AdsOffline": "ids",
              "AdsParam_Interstitial_ConditionalData": {"adInterConditionals": {"Home_Play": {"levelIndex": 3}}}})");
    EXPECT_EQ(Rule(), RuleWithLevel(3));
    // The server did not send this key, yet the preference holds its default of 15.
    EXPECT_EQ(Preferences::GetFloat(RemoteKeys::AdsParam_AppOpen_CycleShowTime), 15);

    // All three are refused: a decimal comma, a digit for a truth value, and a number that is not
    // finite. The earlier 0.25, false and 15 must remain.
    Fetch(
        R"({"AdsRazuve_threshold": "0,5", "AdsAllow_AppOpen_OpenGame": "1", "AdsParam_AppOpen_CycleShowTime": "nan"})");
    // After the restart the values can come only from what was saved.
    game.Restart();
    EXPECT_EQ(RemotePrefs::Razuve_threshold(), 0.25f);
    EXPECT_EQ(RemotePrefs::AdsParam_AppOpen_CycleShowTime(), 15);
    EXPECT_FALSE(RemotePrefs::AdsAllow_AppOpen_OpenGame());
    EXPECT_EQ(RemotePrefs::AdsPriority_Reward(), "AdMob");
    EXPECT_EQ(RemotePrefs::AdController_RemoteIds("AdsOffline"), "ids");
    EXPECT_EQ(Rule(), RuleWithLevel(3));
}

TEST_F(Remote, ARuleSetIsTakenWholeOrNotAtAll) {
    // Builds twelve objects that each refer six times to the one before. Written out in full, the
    // last would hold 6 to the power of 11, about 363 million, copies of the first, so such a text
    // must be refused and not expanded. The closing brace is added in the table.
    std::string doubling = R"({"a0": {"$id": "0"})";
    for (int i = 1; i < 12; ++i) {
        doubling += fmt::format(R"(, "a{0}": {{"$id": "{0}", "x": [{1}, {1}, {1}, {1}, {1}, {1}]}})", i,
                                fmt::format(R"({{"$ref": "{}"}})", i - 1));
    }
    const std::string before = RuleWithLevel(7);
    // A valid set replaces the old one entirely, so a null rule or a name in other letter case
    // gives "none" without an error. A text with no set in it keeps the old rule silently. A fault
    // anywhere keeps it too and is logged: the bad level of "B" also discards the sound
    // "Home_Play" beside it.
    const struct {
        std::string text, rule;
        bool isLogged;
    } cases[] = {
        {R"({"adInterConditionals": {"Home_Play": {"levelIndex": 2}}})", RuleWithLevel(2), false},
        {R"({"$type": "X", "adInterConditionals": {"$type": "Y", "Home_Play": {"$type": "Z", "levelIndex": 2}}})",
         RuleWithLevel(2), false},
        {R"({"adInterConditionals": {"$id": "1", "A": {"$id": "2", "levelIndex": 4}, "Home_Play": {"$ref": "2"}}})",
         RuleWithLevel(4), false},
        {R"({"adInterConditionals": {"Home_Play": null}})", "none", false},
        {R"({"adInterConditionals": {"home_play": {}}})", "none", false},
        {"{}", before, false},
        {"null", before, false},
        {R"({"adInterConditionals": {"Home_Play": {"levelIndex": 2})", before, true},
        {R"({"adInterConditionals": {"Home_Play": {}, "B": {"levelIndex": "soon"}}})", before, true},
        {R"({"adInterConditionals": [1]})", before, true},
        {R"({"adInterConditionals": {"Home_Play": {"$ref": "9"}}})", before, true},
        {R"({"adInterConditionals": {"$id": "1", "Home_Play": {"$ref": "1"}}})", before, true},
        {doubling + "}", before, true},
    };
    for (const auto& [text, rule, isLogged] : cases) {
        SCOPED_TRACE(text);
        // Puts the level 7 rule back, because an earlier case may have replaced it.
        RemoteManager::Instance()->adInterConditionalData = {{{"Home_Play", AdInterConditional{.levelIndex = 7}}}};
        Preferences::SetString(RemoteKeys::AdsParam_Interstitial_ConditionalData, text);
        RemotePrefs::Update_AdsParam_Interstitial_ConditionalData();
        EXPECT_EQ(Rule(), rule);
        EXPECT_EQ(!game.TakeErrors().empty(), isLogged);
    }
}

TEST_F(Remote, TheRateScheduleNeedsALevelList) {
    const auto after = [](const char* text) {
        Preferences::SetString(RemoteKeys::Ui_PopupRate_ConditionalData, text);
        RemotePrefs::Update_Ui_PopupRate_ConditionalData();
        const Ui_PopupRate_ConditionalData& schedule = RemoteManager::Instance()->ui_PopupRate_ConditionalData;
        return std::pair(schedule.level, schedule.loopLevel);
    };
    EXPECT_EQ(after(R"({"level": [2, 4]})"), std::pair(std::vector{2, 4}, 25));
    EXPECT_EQ(after(R"({"level": [], "loopLevel": 3})"), std::pair(std::vector{2, 4}, 25));
    // A missing list falls back to the default levels, not to the 2 and 4 taken before, so a
    // schedule is read onto fresh defaults. An empty list, as in the line above, discards the
    // whole text, and its loop level of 3 with it.
    EXPECT_EQ(after(R"({"loopLevel": 10})"), std::pair(std::vector{5, 10, 20, 35, 50}, 10));
}

TEST_F(Remote, AFetchThatDoesNotSucceedCopiesNothing) {
    using Info = Kits::FetchInfo;
    using enum Kits::Outcome;
    // The activation outcome matters only once the fetch has succeeded. A failed, cancelled or
    // throttled fetch counts as a result, while a pending one or a refused activation does not.
    const struct {
        Kits::Outcome fetch, activation;
        std::optional<Info> info;
        const char* logged;
        bool hasResult;
    } cases[] = {
        {Failure, Success, {}, "Fetch encountered an error.", true},
        {Cancellation, Success, {}, "Fetch canceled.", true},
        {Success, Success, Info{Info::Status::Failure, Info::FailureReason::Throttled}, "Fetch throttled until ", true},
        {Success, Success, Info{Info::Status::Pending}, "Latest Fetch call still pending.", false},
        {Success, Failure, {}, "Refused", false},
    };
    for (const auto& [fetch, activation, info, logged, hasResult] : cases) {
        SCOPED_TRACE(logged);
        auto& server = AppLocal<Kits::LocalRemoteConfig>();
        server.fetchOutcome = fetch;
        server.activationOutcome = activation;
        server.forcedFetch = info;
        // The number is valid, so a missing key afterwards is due to the outcome and not to the
        // value.
        Fetch(R"({"AdsRazuve_threshold": 2})");
        EXPECT_TRUE(game.Logged(logged));
        // The cases share one game, so the flag that was true after the third has to be false
        // again for the fourth.
        EXPECT_EQ(FirebaseRemoteController::Instance()->IsRemoteConfig_Result(), hasResult);
        EXPECT_FALSE(Preferences::Has(RemoteKeys::AdsRazuve_threshold));
        game.TakeErrors();
    }
}

}  // namespace
}  // namespace MySystem::RemoteSys
