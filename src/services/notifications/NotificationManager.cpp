/*
 * Registers the notification channels, schedules the configured messages and looks after them
 * whenever the game regains focus. `SendNotificationMessage` builds a notification, applies the
 * time filters and stores the identifier it gets in the message. `OnFocusReturn` later uses that
 * identifier to ask for the status and to send again, clear or postpone. Calls to the service are
 * guarded, so a failure in one leaves the rest running.
 */
#include "services/notifications/NotificationManager.h"

#include "engine/math/Random.h"
#include "framework/core/GameRoot.h"
#include "framework/core/PlatformUtilities.h"
#include "kits/Kit.h"

namespace MySystem::PluginSys::Notification {

namespace {

constexpr std::array randomContent = {
    "You have been away for 3 days, come back and hunt for treasure!",
    "Hey, new patterns await you to unlock!",
    "Your HP has restored! Come to continue the game!",
    "Let Brickwyn be your company for the quiet night!",
    "Challenge levels and earn stars to rush to the top of the Leaderboard!",
    "Everyone is playing Brickwyn 3D now! What are you still waiting for?",
    "Complete the game to unlock more 3D patterns.",
};

// The least number of hours ahead at which a message with `use_NotSpam` is sent.
constexpr double spamHours = 12;

Kits::INotifications& Service() {
    return Kits::Get<Kits::INotifications>();
}

// Turns the three kinds of setting into one local time. With a span of 20 hours at 15:00,
// `Countdown` gives 11:00 tomorrow, while `Timer` counts from midnight and gives 20:00 today.
DateTime FireTime(const NotificationMessageSetting& message) {
    switch (message.fireTimeType) {
        case FireTimeType::SpecificTime: return message.FireTimeSpecific();
        case FireTimeType::Countdown: return Time::LocalNow() + message.FireTimeCountdown();
        // Can lie in the past: the same 20 hours evaluated at 21:00 give a time one hour ago,
        // which `SendNotificationMessage` drops unless the message repeats.
        case FireTimeType::Timer: return Time::LocalNow().Date() + message.FireTimeCountdown();
    }
    return {};
}

}  // namespace

void NotificationManager::Describe(Type<NotificationManager>& type) {
    type.Field("notificationChannelInfos", &NotificationManager::notificationChannelInfos)
        .Field("notificationMessageSettings", &NotificationManager::notificationMessageSettings)
        .Field("distrurbStartString", &NotificationManager::distrurbStartString)
        .Field("distrurbEndString", &NotificationManager::distrurbEndString);
}

// Must run before `Initialize`, whose messages are tested against these two times.
void NotificationManager::LateAwake() {
    distrurbStartTime = ParseTimeOfDay(distrurbStartString);
    distrurbEndTime = ParseTimeOfDay(distrurbEndString);
}

void NotificationManager::Initialize() {
    Guarded([this] { isInitialized = Service().Initialize(); });
    GameRoot::OnApplicationFocus_True().Add(this, &NotificationManager::OnFocusReturn);
    // Channels come before messages, because Android does not show a notification whose channel
    // does not exist.
    for (const auto& channel : notificationChannelInfos) RegisterNotificationChannel(channel.get());
    Guarded([this] { openNotificationIntentData = Service().LaunchIntentData(); });
    for (NotificationMessageSetting& message : notificationMessageSettings) SendNotificationMessage(message);
}

// Ends only the focus subscription. Scheduled notifications are left in place, so they can still
// appear when the game is not running.
void NotificationManager::Dispose() {
    GameRoot::OnApplicationFocus_True().Remove(this);
}

void NotificationManager::RegisterNotificationChannel(const NotificationChannelInfoAsset* channel) {
    // An empty entry in the list is skipped and the others are still registered.
    if (!channel) return;
    const Kits::NotificationChannel registration{
        .id = channel->channelId,
        .name = channel->channelName,
        .description = channel->description,
        .importance = static_cast<int>(channel->importance),
        .lockScreenVisibility = static_cast<int>(channel->lockScreenVisibility),
        .canBypassDnd = channel->canBypassDnd,
        .canShowBadge = channel->canShowBadge,
        .enableLights = channel->enableLights,
        .enableVibration = channel->enableVibration,
        .vibrationPattern = channel->enableVibration ? channel->vibrationPattern : std::vector<int64_t>(),
    };
    Guarded([&] { Service().RegisterChannel(registration); });
}

// Both the random text and the fire time are worked out afresh on each call, so two notifications
// built from the same message can differ.
Kits::Notification NotificationManager::Create_AndroidNotification(const NotificationMessageSetting& message) const {
    return {
        .title = message.title,
        .text = message.use_RandomContent ? randomContent[Random::Range(0, int{randomContent.size()})] : message.text,
        .intentData = message.intentData,
        .fireTime = FireTime(message),
        .repeatInterval = message.useRepeatInterval ? std::optional(message.RepeatInterval()) : std::nullopt,
        .smallIcon = message.smallIcon,
        .largeIcon = message.largeIcon,
        .style = static_cast<int>(message.style),
        .groupAlertBehaviour = static_cast<int>(message.groupAlertBehaviour),
        .color = message.useHeaderColor ? std::optional(message.headerColor) : std::nullopt,
        .number = message.number,
        .sortKey = message.sortKey,
        .group = message.group,
        .groupSummary = message.groupSummary,
        .usesStopwatch = message.usesStopwatch,
        .shouldAutoCancel = message.shouldAutoCancel,
    };
}

void NotificationManager::SendNotificationMessage(NotificationMessageSetting& message) {
    // Read first, so that a countdown of exactly 12 hours is never a moment short of it.
    const DateTime now = Time::LocalNow();
    const Kits::Notification notification = Create_AndroidNotification(message);
    const double hoursAhead = (notification.fireTime - now).TotalHours();

    // A repeating message may start in the past, since later repeats are still to come; a single
    // one would have nothing left to show.
    if (!message.useRepeatInterval && hoursAhead <= 0) return;
    if (message.use_NotDistrurb && IsInDisturbWindow(notification.fireTime.TimeOfDay())) return;
    // Drops what would fire too soon: 5 hours ahead is dropped, exactly 12 is sent. A repeating
    // message with a past start also gets through, as its hours are not above zero.
    if (message.use_NotSpam && hoursAhead > 0 && hoursAhead < spamHours) return;
    // The identifier is written only here, so a message stopped by a filter keeps the one it had.
    Guarded([&] { message.identifier = Service().Send(notification, message.channelId); });
}

// Both ends belong to the window, and equal ends mean that there is none.
bool NotificationManager::IsInDisturbWindow(TimeSpan timeOfDay) const {
    if (distrurbStartTime == distrurbEndTime) return false;
    const bool hasStarted = timeOfDay >= distrurbStartTime, hasNotEnded = timeOfDay <= distrurbEndTime;
    // A window whose start is later than its end runs over midnight, so one condition is enough.
    // From 22:00 to 07:00, 23:00 has started and 06:00 has not ended, so both are inside, while
    // 12:00 meets neither condition.
    return distrurbStartTime < distrurbEndTime ? hasStarted && hasNotEnded : hasStarted || hasNotEnded;
}

void NotificationManager::OnFocusReturn() {
    for (NotificationMessageSetting& message : notificationMessageSettings)
        Check_ScheduledNotificationStatus(message.identifier, message);
}

// `identifier` is a copy, so it still names the notification being checked after a new send has
// overwritten the one in the message.
void NotificationManager::Check_ScheduledNotificationStatus(int identifier, NotificationMessageSetting& message) {
    if (identifier == -1 || PlatformUtilities::IsPlatform_Editor()) return;
    Guarded([&] {
        const Kits::NotificationStatus status = Service().Status(identifier);
        if (status == Kits::NotificationStatus::Unknown) {
            // Goes through all the filters again, so a single message whose specific time has
            // passed is not sent a second time.
            SendNotificationMessage(message);
        } else if (status == Kits::NotificationStatus::Delivered) {
            // The player is back in the game, so the notification already on display is removed.
            Service().CancelDisplayed(identifier);
        } else if (status == Kits::NotificationStatus::Scheduled && message.fireTimeType == FireTimeType::Countdown) {
            // Restarts the countdown from this moment. A 24-hour message last set on Monday at
            // 10:00 moves to Tuesday at 18:00 if the player returns on Monday at 18:00, so it
            // fires only after a full absence.
            Service().Update(identifier, Create_AndroidNotification(message), message.channelId);
        }
    });
}

void NotificationManager::CancelAllNotificationMessages() {
    Guarded([] { Service().CancelAll(); });
}

}  // namespace MySystem::PluginSys::Notification
