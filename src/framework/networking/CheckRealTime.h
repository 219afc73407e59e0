#pragma once

#include <functional>
#include <string>

#include "framework/core/ASingleton.h"

namespace MySystem::NetworkingSys {

/// The game's calendar: the time that a world-time service last gave, or else the device's at launch, plus the real
/// time that has passed since. Changing the device's clock while the game runs has no effect on it.
class CheckRealTime : public ASingleton<CheckRealTime> {
public:
    /// The service's answer, under its own member names. Only the two date-times are used.
    struct WorldTimeAPIData {
        static void Describe(Type<WorldTimeAPIData>& type);

        std::string abbreviation, client_ip, datetime, timezone, utc_datetime, utc_offset;
        int day_of_week = 0, day_of_year = 0, dst_offset = 0, raw_offset = 0, week_number = 0;
        int64_t unixtime = 0;
        bool dst = false;
        Json dst_from, dst_until;
    };

    static void Describe(Type<CheckRealTime>& type);

    /// These throw while there is no instance.
    static DateTime GetDateTime_UTC() { return Instance()->time_UTC + Instance()->SinceChecked(); }
    static DateTime GetDateTime_Local() { return Instance()->time_Local + Instance()->SinceChecked(); }
    /// After every fetch, answered or not, with the UTC time.
    static Event<DateTime>& OnCheckTime();

    void Initialize() override;
    /// Asks the service, then calls `action` with the UTC time; during a fetch, at once with the last known one.
    void Check(std::function<void(DateTime)> action);

private:
    void LateAwake() override;
    void OnFirstFrame() override { Initialize(); }
    void OnCheckedNetwork(bool internetable);

    TimeSpan SinceChecked() const { return TimeSpan::FromSeconds(Time::Unscaled() - time_SinceChecked); }
    Task<> TCheck(std::function<void(DateTime)> action);

    /// Ask again whenever a network check finds the internet...
    bool enable_CheckAuto = true;
    /// ...but only until the service has answered once.
    bool onlyOfflineChecking = true;
    /// Seconds.
    int check_TimeOut = 180;

    bool is_Checking = false;
    bool isOfflineTime = true;
    DateTime time_UTC, time_Local;
    /// The real time since launch at which those two were true.
    double time_SinceChecked = 0;
    std::string rawData;
    WorldTimeAPIData worldTimeAPIData;
};

}  // namespace MySystem::NetworkingSys
