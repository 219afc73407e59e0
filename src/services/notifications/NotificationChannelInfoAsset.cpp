/*
 * Lists the fields of a notification channel for the reader and loads a channel from JSON.
 * `ReadJson` fills the fields through that list and afterwards settles an empty id.
 */
#include "services/notifications/NotificationChannelInfoAsset.h"

#include <filesystem>

#include "elements/pool/ANamedAsset.h"

namespace MySystem::PluginSys::Notification {

// The quoted names are the keys sought in the JSON, so renaming one means changing the asset files
// as well.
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
    // Has to follow the read, which may set the id. A file called "Daily
    // NotificationChannelInfo.json" then gives the id "Daily". The member's default is not empty,
    // so it does not lead here by itself.
    if (channelId.empty())
        channelId = WithoutTypeSuffix(std::filesystem::path(reader.Source()).stem(), " NotificationChannelInfo");
}

}  // namespace MySystem::PluginSys::Notification
