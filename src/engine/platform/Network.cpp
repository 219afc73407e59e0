#include "engine/platform/Network.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "engine/core/AppLocal.h"

namespace Engine {
namespace {

bool AnyInterfaceIsUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

/// The time of sending travels with the request, and tells our answer from those to other programs.
struct EchoPacket {
    icmphdr header;
    timeval sent;
};

std::uint16_t Checksum(const EchoPacket& packet) {
    std::array<std::uint16_t, sizeof packet / 2> words{};
    std::memcpy(words.data(), &packet, sizeof packet);
    std::uint32_t sum = 0;
    for (std::uint16_t word : words) sum += word;
    while (sum >> 16) sum = (sum & 0xffff) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

class Echo {
public:
    explicit Echo(const std::string& address) {
        sockaddr_in target{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) return;

        constexpr int flags = SOCK_NONBLOCK | SOCK_CLOEXEC;
        handle = socket(AF_INET, SOCK_DGRAM | flags, IPPROTO_ICMP);
        isRaw = handle < 0;
        if (isRaw) handle = socket(AF_INET, SOCK_RAW | flags, IPPROTO_ICMP);
        if (handle < 0) return;

        // The kernel stamps the answer, so the round trip does not depend on when it is polled.
        const int on = 1;
        setsockopt(handle, SOL_SOCKET, SO_TIMESTAMP, &on, sizeof on);
        if (connect(handle, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) return;

        request.header.type = ICMP_ECHO;
        gettimeofday(&request.sent, nullptr);
        request.header.checksum = Checksum(request);
        send(handle, &request, sizeof request, 0);
    }
    Echo(const Echo&) = delete;
    Echo& operator=(const Echo&) = delete;
    ~Echo() {
        if (handle >= 0) close(handle);
    }

    std::optional<int> Poll() {
        while (handle >= 0 && !milliseconds && ReadPacket()) continue;
        return milliseconds;
    }

private:
    /// False when nothing is waiting.
    bool ReadPacket() {
        std::array<unsigned char, 128> bytes{};
        alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(timeval))> control{};
        iovec buffer{bytes.data(), bytes.size()};
        msghdr message{};
        message.msg_iov = &buffer;
        message.msg_iovlen = 1;
        message.msg_control = control.data();
        message.msg_controllen = control.size();
        if (recvmsg(handle, &message, 0) < 0) return false;

        const std::size_t ipHeaderSize = isRaw ? (bytes[0] & 0x0fU) * 4 : 0;
        EchoPacket reply{};
        std::memcpy(&reply, bytes.data() + ipHeaderSize, sizeof reply);
        if (reply.header.type != ICMP_ECHOREPLY || timercmp(&reply.sent, &request.sent, !=)) return true;

        timeval received{};
        gettimeofday(&received, nullptr);
        if (const cmsghdr* stamp = CMSG_FIRSTHDR(&message)) std::memcpy(&received, CMSG_DATA(stamp), sizeof received);
        timersub(&received, &request.sent, &received);
        milliseconds = std::max(0, static_cast<int>(received.tv_sec * 1000 + received.tv_usec / 1000));
        return true;
    }

    int handle = -1;
    bool isRaw = false;
    EchoPacket request{};
    std::optional<int> milliseconds;
};

Ping SendEcho(const std::string& address) {
    return [echo = std::make_shared<Echo>(address)] { return echo->Poll(); };
}

}  // namespace

Network::Network() : isReachable(AnyInterfaceIsUp), ping(SendEcho) {}

Network& Network::Current() {
    return AppLocal<Network>();
}

}  // namespace Engine
