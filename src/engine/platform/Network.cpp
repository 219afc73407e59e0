#include "engine/platform/Network.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string_view>

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/ip_icmp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "engine/core/AppLocal.h"
#include "engine/core/ObjectHeap.h"

namespace Engine {
namespace {

/// A file descriptor that closes itself.
struct Handle {
    explicit Handle(int descriptor) : descriptor(descriptor) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (descriptor >= 0) close(descriptor);
    }
    int descriptor;
};

bool IsRunningAndNotLoopback(int socket, std::string_view name) {
    ifreq request{};
    if (name.empty() || name.size() >= sizeof request.ifr_name) return false;
    std::memcpy(request.ifr_name, name.data(), name.size());
    return ioctl(socket, SIOCGIFFLAGS, &request) == 0 && (request.ifr_flags & IFF_RUNNING) &&
           !(request.ifr_flags & IFF_LOOPBACK);
}

/// The check runs all through a game, so it is made without the heap: the interfaces with an IPv4 address come from
/// the kernel into an array here, and those with an IPv6 one from the kernel's list of them, read into a buffer here.
bool AnyInterfaceIsUp() {
    const Handle query(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (query.descriptor < 0) return false;

    std::array<ifreq, 64> interfaces{};
    ifconf list{};
    list.ifc_len = static_cast<int>(sizeof interfaces);
    list.ifc_req = interfaces.data();
    if (ioctl(query.descriptor, SIOCGIFCONF, &list) == 0) {
        const auto count = static_cast<size_t>(list.ifc_len) / sizeof(ifreq);
        for (size_t i = 0; i < count; ++i) {
            const std::string_view name(interfaces[i].ifr_name, strnlen(interfaces[i].ifr_name, IFNAMSIZ));
            if (IsRunningAndNotLoopback(query.descriptor, name)) return true;
        }
    }

    // Each line ends with the name of the interface that has the address.
    const Handle addresses(open("/proc/net/if_inet6", O_RDONLY | O_CLOEXEC));
    if (addresses.descriptor < 0) return false;
    std::array<char, 4096> text{};
    size_t filled = 0;
    while (true) {
        const ssize_t got = read(addresses.descriptor, text.data() + filled, text.size() - filled);
        if (got > 0) filled += static_cast<size_t>(got);
        std::string_view rest(text.data(), filled);
        size_t end = 0;
        while ((end = rest.find('\n')) != std::string_view::npos) {
            std::string_view line = rest.substr(0, end);
            rest.remove_prefix(end + 1);
            line = line.substr(line.find_last_of(' ') + 1);
            if (IsRunningAndNotLoopback(query.descriptor, line)) return true;
        }
        if (got <= 0 || rest.size() == text.size()) return false;
        std::memmove(text.data(), rest.data(), rest.size());
        filled = rest.size();
    }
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

/// Pings go out all through a game, so the request and the function that polls it live in the object heap.
struct Poller : InObjectHeap {
    std::optional<int> operator()() const { return echo->Poll(); }

    std::shared_ptr<Echo> echo;
};

Ping SendEcho(const std::string& address) {
    return Poller{{}, std::allocate_shared<Echo>(ObjectHeap::Allocator<Echo>(), address)};
}

}  // namespace

Network::Network() : isReachable(AnyInterfaceIsUp), ping(SendEcho) {}

Network& Network::Current() {
    return AppLocal<Network>();
}

}  // namespace Engine
