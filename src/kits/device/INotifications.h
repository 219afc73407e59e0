#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/DateTime.h"

namespace Kits {

struct NotificationChannel {
    std::string id, name, description;
    /// Both in the platform's own values.
    int importance = 0, lockScreenVisibility = 0;
    bool canBypassDnd = false, canShowBadge = false, enableLights = false, enableVibration = false;
    std::vector<int64_t> vibrationPattern;
};

struct Notification {
    std::string title, text, intentData;
    /// Local time.
    Engine::DateTime fireTime;
    std::optional<Engine::TimeSpan> repeatInterval;
    std::string smallIcon, largeIcon;
    /// Both in the platform's own values.
    int style = 0, groupAlertBehaviour = 0;
    std::optional<Engine::Color> color;
    int number = 0;
    std::string sortKey, group;
    bool groupSummary = false, usesStopwatch = false, shouldAutoCancel = false;
};

enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

/// The device's local notifications. Any call may throw.
class INotifications {
public:
    virtual ~INotifications() = default;

    virtual bool Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns the id that the other calls take.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual void Update(int id, const Notification& notification, const std::string& channelId) = 0;
    virtual NotificationStatus Status(int id) const = 0;
    virtual void CancelDisplayed(int id) = 0;
    virtual void CancelAll() = 0;
    /// The intent data of the notification that launched the game, if one did.
    virtual std::optional<std::string> LaunchIntentData() const = 0;
};

}  // namespace Kits
