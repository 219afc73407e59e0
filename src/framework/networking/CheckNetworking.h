#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/core/ASingleton.h"

namespace MySystem::NetworkingSys {

/// Knows whether the device has a network and whether the internet answers a ping. It checks in its first frame, at
/// intervals, and when the focus returns. The static values throw while there is no instance.
class CheckNetworking : public ASingleton<CheckNetworking> {
public:
    static void Describe(Type<CheckNetworking>& type);

    static bool Networkable() { return Instance()->networkable; }
    static void SetNetworkable(bool value) { Instance()->networkable = value; }
    static bool Internetable() { return Instance()->internetable; }
    static void SetInternetable(bool value) { Instance()->internetable = value; }
    /// 1000 when there was no answer.
    static int PingMs() { return Instance()->pingMs; }
    static void SetPingMs(int value) { Instance()->pingMs = value; }
    /// After every completed check, with whether the internet answered.
    static Event<bool>& OnCheckedNetwork();

    void Initialize() override;
    /// While another check is under way, `action` gets the last result at once and no event is raised.
    void Check(std::function<void(bool)> action);
    /// Looks for the fastest host, if the internet answers.
    void CheckBestHost();
    void Dispose();

private:
    static constexpr int silentPingMs = 1000;

    void LateAwake() override;
    void OnFirstFrame() override { Initialize(); }
    void OnDestroy() override;
    void OnFocusChanged(bool hasFocus);

    void CheckAndChooseHost();
    void Report(std::optional<int> roundTrip, const std::function<void(bool)>& action);
    Task<std::optional<int>> TPing(std::string host) const;
    Task<> TCheck(std::function<void(bool)> action);
    Task<> TCheckBestHost();
    Task<> TCheckUpdate();

    /// Seconds after which a host counts as silent.
    float check_TimeOut = 0.1f;
    bool enable_CheckFocus = true;
    bool enable_CheckUpdate = true;
    /// Seconds of scaled time between checks, so a paused game makes none.
    float check_UpdateTime = 120;

    bool networkable = false, internetable = false;
    int pingMs = silentPingMs;
    bool is_Checking = false;
    bool host_Bestest_Setted = false;
    std::string host_Bestest;
};

}  // namespace MySystem::NetworkingSys
