#include "services/notifications/NotificationChannelInfoAsset.h"

#include <filesystem>

namespace MySystem::PluginSys::Notification {

void NotificationChannelInfoAsset::Describe(Type<NotificationChannelInfoAsset>& type) {
    type.Field("enabled", &NotificationChannelInfoAsset::enabled)
        .Field("channelId", &NotificationChannelInfoAsset::channelId)
        .Field("channelName", &NotificationChannelInfoAsset::channelName)
        .Field("description", &NotificationChannelInfoAsset::description)
        .Field("importance", &NotificationChannelInfoAsset::importance)
        .Field("lockScreenVisibility", &NotificationChannelInfoAsset::lockScreenVisibility)
        .Field("canBypassDnd", &NotificationChannelInfoAsset::canBypassDnd)
        .Field("canShowBadge", &NotificationChannelInfoAsset::canShowBadge)
        .Field("enableLights", &NotificationChannelInfoAsset::enableLights)
        .Field("enableVibration", &NotificationChannelInfoAsset::enableVibration)
        .Field("vibrationPattern", &NotificationChannelInfoAsset::vibrationPattern);
}

void NotificationChannelInfoAsset::ReadJson(const Json& json, Reader& reader) {
    TypeOf<NotificationChannelInfoAsset>().Read(this, json, reader, "type");
    if (!channelId.empty()) return;
    const std::string name = std::filesystem::path(reader.Source()).stem();
    channelId = name.substr(0, name.find(" NotificationChannelInfo"));
}

}  // namespace MySystem::PluginSys::Notification
