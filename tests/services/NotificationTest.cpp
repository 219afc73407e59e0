/*
 * Checks which configured messages reach the local notification service and at what time.
 * NotifyingGame fixes the clock, builds a NotificationManager from a message given as JSON, and
 * reads the scheduled times back from the service. The tests cover fixed times, countdowns, quiet
 * hours, leaving and returning, and a service that fails.
 */
#include "kits/local/LocalDevice.h"
#include "services/notifications/NotificationManager.h"
#include "support/game/TestGame.h"

namespace MySystem::PluginSys::Notification {
namespace {

/// Launches at 10:00 on 12 March 2025, with one message.
struct NotifyingGame : TestGame {
    NotifyingGame()
        : TestGame([](Application::Options& options) {
              options.virtualStart = DateTime::FromCalendar({2025, 3, 12, 10});
          }) {}

    // The message is a bare list of JSON members, since the braces around it come from the format
    // string, where doubled braces stand for single ones. The null channel comes first to show
    // that it does not stop the one after it.
    void StartWith(std::string_view message, std::string_view quietFrom = "", std::string_view quietUntil = "") {
        CreateRoot(fmt::format(
            R"({{"NotificationManager": {{"notificationChannelInfos": [null, {{"lockScreenVisibility": "Private"}}],
            "distrurbStartString": "{}", "distrurbEndString": "{}", "notificationMessageSettings": [{{ {} }}] }} }})",
            quietFrom, quietUntil, message));
        NotificationManager::Instance()->Initialize();
    }

    // The absence is one long frame without focus, so 2 hours become 7200 seconds. The last frame
    // has no length: it lets the return be handled without moving the clock.
    void LeaveFor(double hours) {
        (*this)->SetFocus(false);
        (*this)->RunFrame(hours * 3600);
        (*this)->SetFocus(true);
        (*this)->RunFrame(0);
    }

    // Keeps the day, hour and minute of each time: "2025-03-13T21:59:00" becomes "13T21:59".
    // Nothing scheduled gives an empty string.
    std::string FireTimes() const {
        std::string times;
        for (const auto& [id, notification] : service.notifications)
            times += notification.fireTime.ToString().substr(8, 8);
        return times;
    }

    Kits::LocalNotifications& service = AppLocal<Kits::LocalNotifications>();
};

TEST(Notifications, AMessageIsDroppedWhenPastInTheQuietHoursOrTooSoon) {
    // Spam avoidance is off by default, so that the quiet hours or the date alone decide the case.
    const auto at = [](const char* time, const char* more = R"("use_NotSpam": false)") {
        return fmt::format(R"("fireTimeSpecific": "{}", {})", time, more);
    };
    // A countdown runs from the launch at 10:00, so 20 hours fire at 06:00 the next day. A timer
    // names an hour of the launch day, so 20:00:00 fires that evening and 09:00:00 has already
    // passed.
    const auto timed = [](const char* type, const char* span, bool avoidsSpam = false) {
        return fmt::format(R"("fireTimeType": "{}", "fireTimeCountdown": "{}", "use_NotSpam": {})", type, span,
                           avoidsSpam);
    };
    // Quiet hours include both ends and may cross midnight: from 22:00 to 8:00, 21:59 and 08:01
    // stay while 22:00 and 08:00 are dropped. Equal ends silence nothing. A time equal to the
    // launch counts as past, unless the message repeats.
    const struct {
        std::string message;
        const char *fires, *quietFrom = "", *quietUntil = "";
    } cases[] = {
        {at("13/03/2025 21:59:00"), "13T21:59", "22:00", "8:00"},
        {at("13/03/2025 22:00:00"), "", "22:00", "8:00"},
        {at("13/03/2025 00:00:00"), "", "22:00", "8:00"},
        {at("13/03/2025 08:00:00"), "", "22:00", "8:00"},
        {at("13/03/2025 08:01:00"), "13T08:01", "22:00", "8:00"},
        {at("13/03/2025 08:00:00"), "", "08:00:00", "22:00:00"},
        {at("13/03/2025 22:00:00"), "", "08:00:00", "22:00:00"},
        {at("13/03/2025 22:01:00"), "13T22:01", "08:00:00", "22:00:00"},
        {at("13/03/2025 08:00:00"), "13T08:00", "08:00", "08:00"},
        {at("13/03/2025 01:00:00"), "", "late", "02:00"},
        {at("13/03/2025 23:00:00", R"("use_NotDistrurb": false)"), "13T23:00", "22:00", "8:00"},
        {at("12/03/2025 10:00:00"), ""},
        {at("12/03/2025 09:30:00", R"("useRepeatInterval": true)"), "12T09:30"},
        {at("2025-03-13 09:30"), ""},
        {at("31/04/2025 09:30:00"), ""},
        {timed("Countdown", "11:59:00", true), ""},
        {timed("Countdown", "12:00:00", true), "12T22:00"},
        {timed("Countdown", "20:00:00"), "13T06:00"},
        {timed("Countdown", "24:00:00"), ""},
        {timed("Timer", "20:00:00"), "12T20:00"},
        {timed("Timer", "09:00:00"), ""},
    };
    for (const auto& [message, fires, quietFrom, quietUntil] : cases) {
        NotifyingGame game;
        game.StartWith(message, quietFrom, quietUntil);
        EXPECT_EQ(game.FireTimes(), fires) << message << ", quiet from " << quietFrom;
    }
}

TEST(Notifications, AReturnPushesACountdownBackAndClearsADeliveredOne) {
    NotifyingGame game;
    game.StartWith(R"("fireTimeType": "Countdown", "fireTimeCountdown": "20:00:00")");
    EXPECT_EQ(game.service.channels.at("ChannelId").lockScreenVisibility, -1000);
    game.Run(2);

    // The return is at 12:00 and two seconds, so 20 hours later is 08:00 on the 13th; FireTimes
    // leaves the seconds out.
    game.LeaveFor(2);
    EXPECT_EQ(game.FireTimes(), "13T08:00");
    // With the service emptied, the next return has to schedule the message anew instead of moving
    // it.
    game.service.notifications.clear();
    game.LeaveFor(1);
    EXPECT_EQ(game.FireTimes(), "13T09:00");
    // This return is at 10:00 on the 13th, an hour after the message was due, and it is not
    // scheduled again.
    game.LeaveFor(21);
    EXPECT_EQ(game.FireTimes(), "");
}

TEST(Notifications, ABrokenServiceIsOnlyLogged) {
    NotifyingGame game;
    game.service.isBroken = true;
    game.StartWith(R"("fireTimeType": "Countdown", "fireTimeCountdown": "20:00:00")");
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("not available"));
    EXPECT_FALSE(NotificationManager::Instance()->IsInitialized());
}

}  // namespace
}  // namespace MySystem::PluginSys::Notification
