/*
 * Fetches text over HTTP from configured web services, whose addresses and credentials load from
 * the `settings/network` asset. A request suspends its coroutine until the transfer ends, then
 * returns the body or logs the error.
 */
#include "framework/networking/NetworkSettings.h"

#include "engine/platform/HttpRequest.h"
#include "framework/core/ExtQuery.h"

namespace MySystem::NetworkingSys {

void WebService::Describe(Type<WebService>& type) {
    type.Field("baseAddress", &WebService::baseAddress).Field("credential", &WebService::credential);
}

Task<std::optional<std::string>> WebService::TGet(std::string request, float timeoutSeconds,
                                                  std::vector<std::string> headers) const {
    if (baseAddress.empty()) co_return std::nullopt;
    // `fmt::runtime` defers the format check to the call, so literal braces in `request` must be
    // doubled.
    const std::string path = fmt::format(fmt::runtime(request), ExtQuery::Escape(credential));
    HttpRequest http(baseAddress + path, timeoutSeconds, headers);
    // `http` lives in the coroutine's frame, so the captured reference stays valid across the
    // suspension.
    co_await Until([&] { return http.IsDone(); });
    if (!http.Failed()) co_return http.Body();
    Log::Error(http.Error());
    co_return std::nullopt;
}

void NetworkSettings::Describe(Type<NetworkSettings>& type) {
    type.Field("hosts", &NetworkSettings::hosts)
        .Field("worldTime", &NetworkSettings::worldTime)
        .Field("ipstack", &NetworkSettings::ipstack)
        .Field("ipinfo", &NetworkSettings::ipinfo)
        .Field("ipapi", &NetworkSettings::ipapi);
}

const NetworkSettings& NetworkSettings::Current() {
    return *Assets::Load<NetworkSettings>("settings/network");
}

}  // namespace MySystem::NetworkingSys
