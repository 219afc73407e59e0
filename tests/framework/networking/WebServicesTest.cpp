/*
 * Runs the clock and the address lookup against a real HTTP server on the loopback interface.
 * Tests set answers by path, raise the network notice to start a fetch, and run frames until the
 * notice count shows that the outcome has arrived. The recorded requests then prove which services
 * were asked and when none was. Server threads and the test thread share the answers and the
 * request list, so both are reached through the mutex.
 */
#include <thread>

#include <httplib.h>

#include "framework/networking/CheckIpInfomation.h"
#include "framework/networking/CheckNetworking.h"
#include "framework/networking/CheckRealTime.h"
#include "support/TestApp.h"

namespace MySystem::NetworkingSys {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// All four services on one loopback server, which answers 500 where it has been given no answer.
struct WebServices : testing::Test {
    WebServices() {
        // Keeps a proxy configured in the environment from taking the loopback requests.
        setenv("no_proxy", "127.0.0.1", 1);
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            // The target includes the query and the path does not, so tests see the credentials
            // sent while answers are keyed by the bare path.
            requests.push_back(request.target);
            userAgent = request.get_header_value("User-Agent");
            response.status = answers.contains(request.path) ? 200 : 500;
            if (response.status == 200) response.set_content(answers[request.path], "application/json");
        });
        Json settings;
        // The port must be bound before the settings are written, because they carry its number.
        // Listening starts later on its own thread.
        const std::string address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        for (const char* service : {"worldTime", "ipstack", "ipinfo", "ipapi"}) {
            settings[service]["baseAddress"] = address;
            settings[service]["credential"] = "5ec2e7";
        }
        Assets::Provide("settings/network", settings.ToText());
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        CheckRealTime::OnCheckTime().Add([this](DateTime) { ++notices; });
        CheckIpInfomation::OnCheckIpInfomation().Add([this] { ++notices; });
    }
    // Stopping the server ends the listening call. The listener is declared last and so joins
    // first, while the server and the data its handler uses still exist.
    ~WebServices() override { server.stop(); }

    void Answer(const std::string& path, std::string body) {
        const std::lock_guard lock(mutex);
        answers[path] = std::move(body);
    }

    std::vector<std::string> Requests() {
        const std::lock_guard lock(mutex);
        return requests;
    }

    /// The virtual clock stands still meanwhile, since the server takes real time.
    void Await(const std::function<bool()>& test) {
        // The limit counts real time, since frames of zero length would never reach a virtual one.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!test() && std::chrono::steady_clock::now() < deadline) app->RunFrame(0);
        ASSERT_TRUE(test());
    }

    TestApp app;
    int notices = 0;
    std::mutex mutex;
    std::map<std::string, std::string> answers;
    std::vector<std::string> requests;
    std::string userAgent;
    httplib::Server server;
    std::jthread listener;
};

TEST_F(WebServices, TheClockRunsOnFromTheDeviceUntilTheServiceAnswersOnce) {
    app.Spawn(R"({"CheckRealTime": {}})");
    Await([&] { return notices == 1; });
    EXPECT_THAT(app.TakeErrors(), HasSubstr("500"));
    app->RunFrame(90);
    EXPECT_EQ(CheckRealTime::GetDateTime_UTC(), Time::UtcNow());

    // An answer with status 200 that is not JSON still ends in a notice and a logged error, and
    // leaves the service to be asked again.
    Answer("/api/ip.json", "<html>");
    CheckNetworking::OnCheckedNetwork().Raise(true);
    Await([&] { return notices == 2; });
    EXPECT_NE(app.TakeErrors(), "");

    Answer("/api/ip.json",
           R"({"utc_datetime": "2024-05-01T07:50:30.123456-02:30", "datetime": "soon", "dst_from": null})");
    CheckNetworking::OnCheckedNetwork().Raise(true);
    Await([&] { return notices == 3; });
    // After a valid answer this notice starts no fetch, which the total of four requests confirms:
    // three up to here and one from the explicit Check below.
    CheckNetworking::OnCheckedNetwork().Raise(true);
    app->RunFrame(2);
    // 07:50:30.123456 at offset -02:30 is 10:20:30.123456 UTC, and the frame adds 2 seconds. The
    // fraction is 1,234,560 ticks of 100 ns.
    EXPECT_EQ(CheckRealTime::GetDateTime_UTC(),
              *DateTime::FromCalendar({2024, 5, 1, 10, 20, 32}) + TimeSpan{1'234'560});
    EXPECT_EQ(CheckRealTime::GetDateTime_Local(), Time::LocalNow());

    // Only a fetch that is under way answers at once, and the last notice must not have started one.
    const auto isAnswered = std::make_shared<bool>();
    // The flag is shared by value, so it outlives this test body if the callback runs late.
    CheckRealTime::Instance()->Check([=](DateTime) { *isAnswered = true; });
    EXPECT_FALSE(*isAnswered && notices == 3);
    Await([&] { return notices == 4; });
    EXPECT_EQ(Requests().size(), 4);
    EXPECT_EQ(userAgent, "DefaultBrowser");
}

TEST_F(WebServices, TheLookupPassesOverBadAnswersAndStopsAtTheFirstValidOne) {
    Answer("/check", R"({"ip": 5ec2e7)");
    Answer("/", R"({"ip": "192.0.2.1", "country": "ES"})");
    app.Spawn(R"({"CheckIpInfomation": {}})");
    // The last path is the one without an answer, so a logged 500 means that all three were tried.
    Await([&] { return app.Logged("500"); });
    EXPECT_THAT(Requests(), ElementsAre("/check?access_key=5ec2e7", "/?token=5ec2e7", "/json"));
    EXPECT_THAT(app.TakeErrors(), HasSubstr("ipInfomation_Ipstack == null\nipInfomation_Ipinfo == null"));
    EXPECT_EQ(notices, 0);

    Answer("/", R"({"ip": "192.0.2.1", "region": "Madrid", "country": "ES"})");
    CheckNetworking::OnCheckedNetwork().Raise(true);
    Await([&] { return notices == 1; });
    CheckNetworking::OnCheckedNetwork().Raise(true);
    // The second notice is answered from the stored result at once, without running a frame. The
    // five requests are three from the failed round and two from this one, which stopped before
    // the last service.
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(Requests().size(), 5);
    EXPECT_EQ(CheckIpInfomation::Instance()->GetInfo_Country(), "ES");
    // The credential was in the request addresses and in the malformed body, and neither may reach
    // the log.
    EXPECT_FALSE(app.Logged("5ec2e7"));
}

}  // namespace
}  // namespace MySystem::NetworkingSys
