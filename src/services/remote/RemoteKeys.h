/*
 * Holds the key texts in one place, so that the code that stores a remote value and the code that
 * reads it use the same one.
 */
#pragma once

/// The names of the remote values, which are also their keys in the preference store.
namespace MySystem::RemoteSys::RemoteKeys {

// The text is what finds a cached value, odd spelling included. Changing it makes the stored value
// unreachable, and reads fall back to the default.
inline constexpr const char* AdsRazuve_threshold = "AdsRazuve_threshold";
inline constexpr const char* AdsPriority_AppOpen = "AdsPriority_AppOpen";
inline constexpr const char* AdsPriority_Banner = "AdsPriority_Banner";
inline constexpr const char* AdsPriority_Native = "AdsPriority_Native";
inline constexpr const char* AdsPriority_Interstitial = "AdsPriority_Interstitial";
inline constexpr const char* AdsPriority_Reward = "AdsPriority_Reward";
inline constexpr const char* AdsPriority_RewardInterstitial = "AdsPriority_RewardInterstitial";
// Kept as an integer in the store, where 1 means true.
inline constexpr const char* AdsAllow_AppOpen_OpenGame = "AdsAllow_AppOpen_OpenGame";
inline constexpr const char* AdsAllow_AppOpen_FocusGame = "AdsAllow_AppOpen_FocusGame";
inline constexpr const char* AdsParam_AppOpen_CycleShowTime = "AdsParam_AppOpen_CycleShowTime";
// Holds a whole JSON text, unlike the single values around it.
inline constexpr const char* AdsParam_Interstitial_ConditionalData = "AdsParam_Interstitial_ConditionalData";
inline constexpr const char* AdsParam_Interstitial_ConditionalDefault = "AdsParam_Interstitial_ConditionalDefault";
inline constexpr const char* Ui_PopupRate_ConditionalData = "Ui_PopupRate_ConditionalData";
/// Followed by an ad controller's name.
inline constexpr const char* AdController_RemoteIds = "AdController_RemoteIds_";

}  // namespace MySystem::RemoteSys::RemoteKeys
