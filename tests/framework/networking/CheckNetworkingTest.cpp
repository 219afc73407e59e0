/*
 * Drives CheckNetworking against a simulated network on the app's virtual clock. The fixture
 * replaces the reachability and ping hooks, records which hosts are pinged and which results are
 * raised, and then spawns the component. Tests change the hooks' data between frames to steer the
 * next check.
 */
#include "engine/platform/Network.h"
#include "framework/networking/CheckNetworking.h"
#include "support/TestApp.h"

namespace MySystem::NetworkingSys {
namespace {

using testing::ElementsAre;

struct CheckNetworkingTest : testing::Test {
    CheckNetworkingTest() {
        Assets::Provide("settings/network", R"({"hosts": ["a", "b", "c", "d"]})");
        Network::Current().isReachable = [this] { return isReachable; };
        Network::Current().ping = [this](const std::string& host) -> Ping {
            pinged += host;
            // Polled until it yields a value: b stays empty until 20 ms of unscaled time have
            // passed. The round trip is fixed when the ping is sent, so later edits affect later
            // pings.
            return [ms = roundTrips.at(host), sent = Time::Unscaled()] {
                return (Time::Unscaled() - sent) * 1000 >= ms ? std::optional(ms) : std::nullopt;
            };
        };
        CheckNetworking::OnCheckedNetwork().Add([this](bool internetable) { results.push_back(internetable); });
        app.Spawn(R"({"CheckNetworking": {}})");
    }

    TestApp app;
    bool isReachable = true;
    std::map<std::string, int> roundTrips{{"a", 60}, {"b", 20}, {"c", 20}, {"d", 150}};
    std::string pinged;
    std::vector<bool> results;
};

TEST_F(CheckNetworkingTest, ChoosesTheFastestHostOnceAndChecksOnScaledTimeAndFocus) {
    app.Run(121);
    // Hosts b and c tie at 20 ms, and the one listed first is kept.
    EXPECT_EQ(pinged,
              "a"
              "abcd"
              "b");
    EXPECT_EQ(CheckNetworking::PingMs(), 20);

    Time::SetScale(0);
    app.Run(130);
    roundTrips["b"] = 150;
    app->SetFocus(false);
    app->SetFocus(true);
    app.Frames();
    bool answerMeanwhile = false;
    // The check begun by the regained focus still awaits its 150 ms ping, so this caller gets the
    // previous answer.
    CheckNetworking::Instance()->Check([&](bool internetable) { answerMeanwhile = internetable; });
    EXPECT_TRUE(answerMeanwhile);
    app.Run(1);
    EXPECT_THAT(results, ElementsAre(true, true, false));
    EXPECT_EQ(CheckNetworking::PingMs(), 1000);
    EXPECT_TRUE(CheckNetworking::Networkable());
}

TEST_F(CheckNetworkingTest, WithoutANetworkItAnswersAtOnce) {
    // Set before the first frame, so the first check already sees it.
    isReachable = false;
    app.Frames();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(CheckNetworking::Networkable());
    EXPECT_EQ(pinged, "");
}

}  // namespace
}  // namespace MySystem::NetworkingSys
