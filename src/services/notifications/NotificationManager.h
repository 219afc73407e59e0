#pragma once

#include "framework/core/ASingleton.h"
#include "framework/core/IPluginController.h"
#include "kits/device/INotifications.h"
#include "services/notifications/NotificationChannelInfoAsset.h"
#include "services/notifications/NotificationMessageSetting.h"

namespace MySystem::PluginSys::Notification {

/// Schedules the game's local notifications at every launch, and looks them over whenever the player returns. A failure
/// of the platform is logged, and the next channel or message follows.
class NotificationManager : public ASingleton<NotificationManager>, public IPluginController {
public:
    static void Describe(Type<NotificationManager>& type);

    void Initialize() override;
    void Dispose();

    void RegisterNotificationChannel(const NotificationChannelInfoAsset* channel);
    Kits::Notification Create_AndroidNotification(const NotificationMessageSetting& message) const;
    /// Drops a message whose time is past, lies in the do-not-disturb window, or comes too soon.
    void SendNotificationMessage(NotificationMessageSetting& message);
    void Check_ScheduledNotificationStatus(int identifier, NotificationMessageSetting& message);
    /// Single messages are never withdrawn.
    void CancelNotificationMessage(const NotificationMessageSetting&) {}
    void CancelAllNotificationMessages();

    bool IsOpenByNotification() const { return openNotificationIntentData.has_value(); }
    const std::optional<std::string>& OpenNotificationIntentData() const { return openNotificationIntentData; }

protected:
    void LateAwake() override;

private:
    void OnFocusReturn();
    bool IsInDisturbWindow(TimeSpan timeOfDay) const;

    std::vector<std::shared_ptr<const NotificationChannelInfoAsset>> notificationChannelInfos;
    std::vector<NotificationMessageSetting> notificationMessageSettings;
    /// The do-not-disturb window, both ends included. It may wrap midnight; equal ends mean no window.
    std::string distrurbStartString, distrurbEndString;
    TimeSpan distrurbStartTime, distrurbEndTime;
    std::optional<std::string> openNotificationIntentData;
};

}  // namespace MySystem::PluginSys::Notification
