/*
 * Keeps notifications in a map by id and works out their state from the clock when asked, so
 * nothing runs in the background. A channel has to be registered before anything is sent to it,
 * and the functions here throw while isBroken is set.
 */
#include "kits/local/LocalDevice.h"

#include "engine/core/Time.h"

namespace Kits {

void LocalNotifications::ThrowIfBroken() const {
    if (isBroken) throw Engine::EngineError("The notification service is not available");
}

bool LocalNotifications::Initialize() {
    ThrowIfBroken();
    return true;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    ThrowIfBroken();
    channels[channel.id] = channel;
}

int LocalNotifications::Send(const Notification& notification, const std::string& channelId) {
    // lastId grows only after Update has succeeded, so a failed send uses up no id; the first one
    // is 1.
    Update(lastId + 1, notification, channelId);
    return ++lastId;
}

void LocalNotifications::Update(int id, const Notification& notification, const std::string& channelId) {
    ThrowIfBroken();
    if (!channels.contains(channelId)) throw Engine::EngineError("There is no channel \"{}\"", channelId);
    notifications[id] = notification;
}

NotificationStatus LocalNotifications::Status(int id) const {
    ThrowIfBroken();
    const auto found = notifications.find(id);
    if (found == notifications.end()) return NotificationStatus::Unknown;
    return found->second.fireTime <= Engine::Time::LocalNow() ? NotificationStatus::Delivered
                                                              : NotificationStatus::Scheduled;
}

void LocalNotifications::CancelDisplayed(int id) {
    // A scheduled or unknown id is left alone.
    if (Status(id) == NotificationStatus::Delivered) notifications.erase(id);
}

}  // namespace Kits
