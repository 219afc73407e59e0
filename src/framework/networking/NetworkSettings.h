#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/Prelude.h"

namespace MySystem::NetworkingSys {

/// A web service's place and credential.
struct WebService {
    static void Describe(Type<WebService>& type);

    /// The body of the answer to a GET of `request`, whose "{0}" stands for the credential. Nothing when the service
    /// has no address, or fails, which is logged.
    Task<std::optional<std::string>> TGet(std::string request, float timeoutSeconds,
                                          std::vector<std::string> headers = {}) const;

    /// Scheme and host, with no slash at the end.
    std::string baseAddress;
    std::string credential;
};

/// content/settings/network.json
struct NetworkSettings {
    static void Describe(Type<NetworkSettings>& type);
    static const NetworkSettings& Current();

    /// IPv4 addresses to ping. The first serves until the fastest is known.
    std::vector<std::string> hosts;
    WebService worldTime, ipstack, ipinfo, ipapi;
};

}  // namespace MySystem::NetworkingSys
