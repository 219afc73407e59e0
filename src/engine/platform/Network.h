#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Engine {

/// An echo request under way. Each call looks for the answer without blocking, and gives the round trip in
/// milliseconds once it has come.
using Ping = std::function<std::optional<int>()>;

/// What the device knows of its network. A test replaces the members of `Network::Current()`.
struct Network {
    /// Some interface other than loopback is up and has an address.
    std::function<bool()> isReachable;
    /// Pings an IPv4 address. Anything else stays silent, as does every host where ICMP sockets are forbidden.
    std::function<Ping(const std::string& address)> ping;

    Network();
    static Network& Current();
};

}  // namespace Engine
