#pragma once

#include "framework/core/Prelude.h"

namespace MySystem::PluginSys::Notification {

enum class FireTimeType {
    SpecificTime,
    Countdown,  ///< From now, and anew at every return to the game.
    Timer,      ///< A time of day, today.
};

// The values of these are the platform's own.
enum class NotificationStyle_Noti { None = 0, BigTextStyle = 2 };
enum class GroupAlertBehaviours_Noti { GroupAlertAll, GroupAlertSummary, GroupAlertChildren };

/// "22:00" or "22:00:00"; any other text is midnight.
TimeSpan ParseTimeOfDay(std::string_view text);

struct NotificationMessageSetting {
    NotificationMessageSetting();
    static void Describe(Type<NotificationMessageSetting>& type);

    /// A text that does not match reads as the smallest date.
    DateTime FireTimeSpecific() const;
    void SetFireTimeSpecific(DateTime time);
    // A text that does not match, as with more than 23 hours, reads as no time at all.
    TimeSpan FireTimeCountdown() const;
    void SetFireTimeCountdown(TimeSpan span);
    TimeSpan RepeatInterval() const;
    void SetRepeatInterval(TimeSpan span);

    /// What the platform calls the message since it was last scheduled in this run; -1 when it never was.
    int identifier = -1;
    /// A message is scheduled whatever this says.
    bool enable = true;
    std::string channelId = "ChannelId";
    std::string title = "SomeTitle";
    /// Takes one of the built-in bodies instead of `text`.
    bool use_RandomContent = true;
    std::string text = "SomeText";
    /// Handed back when the notification opens the game.
    std::string intentData;

    FireTimeType fireTimeType = FireTimeType::SpecificTime;
    /// "dd/MM/yyyy HH:mm:ss"
    std::string fireTimeSpecific;
    /// Both "HH:mm:ss".
    std::string fireTimeCountdown, repeatInterval;
    bool useRepeatInterval = false;
    /// Drops a message that would fire in the do-not-disturb window.
    bool use_NotDistrurb = true;
    /// Drops a message that would fire within 12 hours.
    bool use_NotSpam = true;

    std::string smallIcon, largeIcon;
    NotificationStyle_Noti style = NotificationStyle_Noti::None;
    bool useHeaderColor = false;
    Color headerColor;
    /// On the launcher's badge.
    int number = 0;
    std::string sortKey;
    bool groupSummary = false;
    std::string group = "group";
    GroupAlertBehaviours_Noti groupAlertBehaviour = GroupAlertBehaviours_Noti::GroupAlertSummary;
    bool usesStopwatch = false;
    bool shouldAutoCancel = false;
};

}  // namespace MySystem::PluginSys::Notification
