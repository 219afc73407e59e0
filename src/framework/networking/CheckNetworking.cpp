/*
 * Pings a host to learn whether the internet answers, and passes the result on. Check starts
 * TCheck, which awaits TPing and gives the round trip to Report; Report stores it, calls the
 * action and raises the event. The first frame, a returning focus and a timer all come in through
 * CheckAndChooseHost, which also starts the search for the fastest host, until that has been
 * started once.
 */
#include "framework/networking/CheckNetworking.h"

#include "engine/Application.h"
#include "engine/platform/Network.h"
#include "framework/core/ExtString.h"
#include "framework/networking/NetworkSettings.h"

namespace MySystem::NetworkingSys {

void CheckNetworking::Describe(Type<CheckNetworking>& type) {
    type.Field("check_TimeOut", &CheckNetworking::check_TimeOut)
        .Field("enable_CheckFocus", &CheckNetworking::enable_CheckFocus)
        .Field("enable_CheckUpdate", &CheckNetworking::enable_CheckUpdate)
        .Field("check_UpdateTime", &CheckNetworking::check_UpdateTime);
}

Event<bool>& CheckNetworking::OnCheckedNetwork() {
    struct Notice : Event<bool> {};
    return AppLocal<Notice>();
}

void CheckNetworking::LateAwake() {
    const std::vector<std::string>& hosts = NetworkSettings::Current().hosts;
    // Until the hosts have been compared, the first one listed is pinged.
    if (!hosts.empty()) host_Bestest = hosts.front();
}

void CheckNetworking::Initialize() {
    if (isInitialized) return;
    CheckAndChooseHost();
    if (enable_CheckFocus) Application::Current().focusChanged.Add(this, &CheckNetworking::OnFocusChanged);
    if (enable_CheckUpdate) Start(TCheckUpdate());
    isInitialized = true;
}

void CheckNetworking::Dispose() {
    Application::Current().focusChanged.Remove(this);
}

void CheckNetworking::OnDestroy() {
    Dispose();
    ASingleton::OnDestroy();
}

void CheckNetworking::OnFocusChanged(bool hasFocus) {
    if (hasFocus) CheckAndChooseHost();
}

void CheckNetworking::Check(std::function<void(bool)> action) {
    networkable = Network::Current().isReachable();
    if (!networkable) {
        Report(std::nullopt, action);
    } else if (!is_Checking) {
        Start(TCheck(std::move(action)));
    } else if (action) {
        action(internetable);
    }
}

void CheckNetworking::CheckBestHost() {
    if (!internetable) return;
    // Set only when the internet has answered, so a silent first check leaves the comparison to a
    // later one.
    host_Bestest_Setted = true;
    Start(TCheckBestHost());
}

void CheckNetworking::CheckAndChooseHost() {
    Check([this](bool) {
        if (!host_Bestest_Setted) CheckBestHost();
    });
}

void CheckNetworking::Report(std::optional<int> roundTrip, const std::function<void(bool)>& action) {
    // The members change before anyone is told, so the action and the listeners read the new
    // state.
    internetable = roundTrip.has_value();
    pingMs = roundTrip.value_or(silentPingMs);
    if (action) Guarded([&] { action(internetable); });
    OnCheckedNetwork().Raise(internetable);
    Log::Info("Internetable: {}", ExtString::ToText(internetable));
}

Task<std::optional<int>> CheckNetworking::TPing(std::string host) const {
    const Ping ping = Network::Current().ping(host);
    // Polls once a frame in unscaled time, so a ping still times out in a paused game; 0.1 seconds
    // are about six frames at 60 per second.
    for (float remaining = check_TimeOut; !ping() && remaining > 0; remaining -= Time::UnscaledDelta()) {
        co_await NextFrame();
    }
    co_return ping();
}

Task<> CheckNetworking::TCheck(std::function<void(bool)> action) {
    is_Checking = true;
    Report(co_await TPing(host_Bestest), action);
    is_Checking = false;
}

Task<> CheckNetworking::TCheckBestHost() {
    int best = INT32_MAX;
    for (const std::vector<std::string> hosts = NetworkSettings::Current().hosts; const std::string& host : hosts) {
        const std::optional<int> roundTrip = co_await TPing(host);
        // On a tie the earlier host stays: 40, 25 and 25 ms choose the second.
        if (!roundTrip || *roundTrip >= best) continue;
        best = *roundTrip;
        host_Bestest = host;
    }
    Log::Info("Ping Host: {}", host_Bestest);
}

Task<> CheckNetworking::TCheckUpdate() {
    while (true) {
        // Waits first, since Initialize has just made a check.
        co_await Delay(check_UpdateTime);
        CheckAndChooseHost();
    }
}

}  // namespace MySystem::NetworkingSys
