/*
 * Fetches the world time over the web and keeps a UTC and a local time together with the moment at
 * which both held. LateAwake seeds them from the device's clock, so they can be read before the
 * first answer. Check starts TCheck, which takes over the service's times, or else moves the old
 * ones on by the real time passed, and then tells the caller and the listeners. Readers add
 * SinceChecked, so the two times and `time_SinceChecked` must change together.
 */
#include "framework/networking/CheckRealTime.h"

#include "engine/core/Text.h"
#include "framework/core/PlatformUtilities.h"
#include "framework/networking/CheckNetworking.h"
#include "framework/networking/NetworkSettings.h"

namespace MySystem::NetworkingSys {

namespace {

/// Reads "yyyy-MM-dd'T'HH:mm:ss.FFFFFFzzz", such as 2024-05-01T12:20:30.25+02:00, as a UTC time.
std::optional<DateTime> ParseInstant(std::string_view text) {
    constexpr std::string_view wholeFormat = "yyyy-MM-ddTHH:mm:ss";
    constexpr size_t zoneSize = 6, mostDecimals = 6;
    // At least 19 characters of date and time and 6 of zone; the decimals between them may be
    // absent.
    if (text.size() < wholeFormat.size() + zoneSize) return std::nullopt;
    const std::string_view zone = text.substr(text.size() - zoneSize);
    std::string decimals(text.substr(wholeFormat.size(), text.size() - wholeFormat.size() - zoneSize));
    if (decimals.empty()) decimals = ".";
    if (decimals[0] != '.' || decimals.size() > 1 + mostDecimals) return std::nullopt;
    // Padded on the right to read as microseconds: ".25" becomes ".250000", a quarter of a second,
    // and "." becomes zero.
    decimals.resize(1 + mostDecimals, '0');

    const bool isWest = zone[0] == '-';
    const auto whole = PlatformUtilities::ParseDateTime(text.substr(0, wholeFormat.size()), wholeFormat);
    const auto offset = PlatformUtilities::ParseDateTime(zone, isWest ? "-HH:mm" : "+HH:mm");
    const auto microseconds = ParseNumber<unsigned>(std::string_view(decimals).substr(1));
    if (!whole || !offset || !microseconds) return std::nullopt;
    // An eastern offset is taken off and a western one added: 12:20:30.25+02:00 gives 10:20:30.25.
    return *whole + TimeSpan::FromSeconds(*microseconds * 1e-6) + TimeSpan{isWest ? offset->ticks : -offset->ticks};
}

}  // namespace

void CheckRealTime::WorldTimeAPIData::Describe(Type<WorldTimeAPIData>& type) {
    type.Field("abbreviation", &WorldTimeAPIData::abbreviation)
        .Field("client_ip", &WorldTimeAPIData::client_ip)
        .Field("datetime", &WorldTimeAPIData::datetime)
        .Field("day_of_week", &WorldTimeAPIData::day_of_week)
        .Field("day_of_year", &WorldTimeAPIData::day_of_year)
        .Field("dst", &WorldTimeAPIData::dst)
        .Field("dst_from", &WorldTimeAPIData::dst_from)
        .Field("dst_offset", &WorldTimeAPIData::dst_offset)
        .Field("dst_until", &WorldTimeAPIData::dst_until)
        .Field("raw_offset", &WorldTimeAPIData::raw_offset)
        .Field("timezone", &WorldTimeAPIData::timezone)
        .Field("unixtime", &WorldTimeAPIData::unixtime)
        .Field("utc_datetime", &WorldTimeAPIData::utc_datetime)
        .Field("utc_offset", &WorldTimeAPIData::utc_offset)
        .Field("week_number", &WorldTimeAPIData::week_number);
}

void CheckRealTime::Describe(Type<CheckRealTime>& type) {
    type.Field("enable_CheckAuto", &CheckRealTime::enable_CheckAuto)
        .Field("onlyOfflineChecking", &CheckRealTime::onlyOfflineChecking)
        .Field("check_TimeOut", &CheckRealTime::check_TimeOut);
}

Event<DateTime>& CheckRealTime::OnCheckTime() {
    struct Notice : Event<DateTime> {};
    return AppLocal<Notice>();
}

void CheckRealTime::LateAwake() {
    time_UTC = Time::UtcNow();
    time_Local = time_UTC + Time::UtcOffset();
    time_SinceChecked = Time::Unscaled();
}

void CheckRealTime::Initialize() {
    Check(nullptr);
    if (enable_CheckAuto) CheckNetworking::OnCheckedNetwork().Add(this, &CheckRealTime::OnCheckedNetwork);
    isInitialized = true;
}

void CheckRealTime::OnCheckedNetwork(bool internetable) {
    // `isOfflineTime` starts out true, so by default the service is asked until an answer could be
    // read.
    if (internetable && (isOfflineTime || !onlyOfflineChecking)) Check(nullptr);
}

void CheckRealTime::Check(std::function<void(DateTime)> action) {
    if (!is_Checking) {
        Start(TCheck(std::move(action)));
    } else if (action) {
        action(time_UTC);
    }
}

Task<> CheckRealTime::TCheck(std::function<void(DateTime)> action) {
    const WebService& service = NetworkSettings::Current().worldTime;
    const std::vector<std::string> headers{"User-Agent: DefaultBrowser"};
    is_Checking = true;
    const std::optional<std::string> body = co_await service.TGet("/api/ip.json", check_TimeOut, headers);

    isOfflineTime = !body || !Guarded([&] {
        rawData = *body;
        // Emptied first, so that a member absent from this answer does not keep the last one's
        // value.
        worldTimeAPIData = {};
        FromJson(worldTimeAPIData, Json::Parse(rawData), "world time", Reader::Rules::Record);
    });
    const auto learn = [&](DateTime& time, std::string_view name, std::string_view text, TimeSpan offset) {
        const std::optional<DateTime> instant = isOfflineTime ? std::nullopt : ParseInstant(text);
        // If 60 seconds have passed since the last fetch, the fallback moves the time on by 60
        // seconds.
        time = instant ? *instant + offset : time + SinceChecked();
        Log::Info("{} {} Time: {}", instant ? "Internet" : "Offline", name, time.ToString());
    };
    learn(time_UTC, "UTC", worldTimeAPIData.utc_datetime, TimeSpan());
    // ParseInstant gives UTC whatever the zone in the text, so the device's own offset is added.
    learn(time_Local, "Local", worldTimeAPIData.datetime, Time::UtcOffset());
    // This must follow both calls, which still measure from the old moment; set earlier, the
    // fallback would add nothing.
    time_SinceChecked = Time::Unscaled();
    // Cleared before the action runs, so that the action can start another fetch.
    is_Checking = false;

    if (action) action(time_UTC);
    OnCheckTime().Raise(time_UTC);
}

}  // namespace MySystem::NetworkingSys
