#pragma once

#include <map>

#include "kits/device/IAdaptivePerformance.h"
#include "kits/device/INotifications.h"

// Their public fields say how they answer next, or show what they were told.
namespace Kits {

/// Keeps its schedule for one run and shows nothing. A notification counts as delivered once its time has come.
class LocalNotifications : public INotifications {
public:
    bool Initialize() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const Notification& notification, const std::string& channelId) override;
    void Update(int id, const Notification& notification, const std::string& channelId) override;
    NotificationStatus Status(int id) const override;
    void CancelDisplayed(int id) override;
    void CancelAll() override { notifications.clear(); }
    std::optional<std::string> LaunchIntentData() const override { return launchIntentData; }

    /// Makes every call throw that can.
    bool isBroken = false;
    std::optional<std::string> launchIntentData;
    std::map<std::string, NotificationChannel> channels;
    /// By id.
    std::map<int, Notification> notifications;

private:
    void ThrowIfBroken() const;

    int lastId = 0;
};

/// Raises nothing by itself.
class LocalAdaptivePerformance : public IAdaptivePerformance {
public:
    bool IsActive() const override { return isActive; }
    bool Supports(Feature) const override { return hasClusterInfo; }
    void SetLogging(bool, bool) override {}

    bool isActive = true;
    bool hasClusterInfo = true;
};

}  // namespace Kits
