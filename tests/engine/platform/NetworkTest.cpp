/*
 * Pings the loopback address through the engine and expects an answer, while a host name must
 * yield none.
 */
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/Network.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

bool MayPing() {
    // A refused socket is -1, and closing that fails too, so a result of 0 means the socket was
    // really made.
    return std::ranges::any_of(std::array{SOCK_DGRAM, SOCK_RAW},
                               [](int kind) { return close(socket(AF_INET, kind, IPPROTO_ICMP)) == 0; });
}

TEST(Network, LoopbackAnswersAPingAndANameIsNeverLookedUp) {
    TestApp app;
    if (!MayPing()) GTEST_SKIP() << "ICMP sockets are forbidden here";
    const Ping named = Network::Current().ping("localhost"), numbered = Network::Current().ping("127.0.0.1");
    EXPECT_TRUE(app.RunUntil(
        [&] {
            std::this_thread::yield();
            return numbered().has_value();
        },
        3600));
    EXPECT_FALSE(named());
}

}  // namespace
}  // namespace Engine
