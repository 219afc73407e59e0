#pragma once

#include "framework/core/Prelude.h"

namespace MySystem::PluginSys::Notification {

// The values of these are the platform's own.
enum class Importance_Noti { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility_Noti { Private = -1000, Secret = -1, Public = 1 };

struct NotificationChannelInfoAsset {
    static void Describe(Type<NotificationChannelInfoAsset>& type);
    /// Names a channel whose id is empty after its file, less " NotificationChannelInfo".
    void ReadJson(const Json& json, Reader& reader);

    /// A channel is registered whatever this says.
    bool enabled = true;
    std::string channelId = "ChannelId";
    /// Both are shown to the user.
    std::string channelName = "Default Channel", description = "Generic notifications";
    Importance_Noti importance = Importance_Noti::Default;
    LockScreenVisibility_Noti lockScreenVisibility = LockScreenVisibility_Noti::Public;
    bool canBypassDnd = false, canShowBadge = false, enableLights = false, enableVibration = true;
    std::vector<int64_t> vibrationPattern;
};

}  // namespace MySystem::PluginSys::Notification

/// One value lies far outside the range in which names are sought.
template <>
inline std::span<const Engine::Enumerator>
Engine::Enumerators<MySystem::PluginSys::Notification::LockScreenVisibility_Noti>() {
    static constexpr Enumerator all[] = {{-1000, "Private"}, {-1, "Secret"}, {1, "Public"}};
    return all;
}
