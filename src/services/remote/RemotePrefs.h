#pragma once

#include <string>

#include "services/remote/RemoteKeys.h"

namespace MySystem::RemoteSys {

/// One remote value as the preference store caches it. Call it to read it, from any thread.
template <class Value>
struct RemotePref {
    Value operator()() const;
    void Set(const Value& value) const;

    std::string key;
    /// What it reads as until a fetch has stored something.
    Value defaultValue{};
};

class RemotePrefs {
public:
    /// The ad revenue, in US dollars, that must add up before it is reported.
    static inline const RemotePref<float> Razuve_threshold{RemoteKeys::AdsRazuve_threshold, 0.01f};

    // The name of the ad controller to prefer; empty for no preference.
    static inline const RemotePref<std::string> AdsPriority_AppOpen{RemoteKeys::AdsPriority_AppOpen};
    static inline const RemotePref<std::string> AdsPriority_Banner{RemoteKeys::AdsPriority_Banner};
    static inline const RemotePref<std::string> AdsPriority_Native{RemoteKeys::AdsPriority_Native};
    static inline const RemotePref<std::string> AdsPriority_Interstitial{RemoteKeys::AdsPriority_Interstitial};
    static inline const RemotePref<std::string> AdsPriority_Reward{RemoteKeys::AdsPriority_Reward};
    static inline const RemotePref<std::string> AdsPriority_RewardInterstitial{
        RemoteKeys::AdsPriority_RewardInterstitial};

    static inline const RemotePref<bool> AdsAllow_AppOpen_OpenGame{RemoteKeys::AdsAllow_AppOpen_OpenGame, true};
    static inline const RemotePref<bool> AdsAllow_AppOpen_FocusGame{RemoteKeys::AdsAllow_AppOpen_FocusGame, true};
    /// The least time between app-open ads, in seconds.
    static inline const RemotePref<float> AdsParam_AppOpen_CycleShowTime{RemoteKeys::AdsParam_AppOpen_CycleShowTime,
                                                                         15};
    /// Whether a placement without a rule may show an interstitial.
    static inline const RemotePref<bool> AdsParam_Interstitial_ConditionalDefault{
        RemoteKeys::AdsParam_Interstitial_ConditionalDefault, true};

    /// That network's unit ids, as JSON.
    static std::string AdController_RemoteIds(const std::string& adControllerTypeName);

    // Each hands its cached JSON to the `RemoteManager`. A text that cannot be read is logged and changes nothing.
    static void Update_AdsParam_Interstitial_ConditionalData();
    static void Update_Ui_PopupRate_ConditionalData();
};

}  // namespace MySystem::RemoteSys
