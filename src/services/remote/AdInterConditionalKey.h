#pragma once

/// The screen changes that may carry an interstitial. The remote rules are keyed by these texts, four of which differ
/// from their constant's name.
namespace MySystem::RemoteSys::AdInterConditionalKey {

inline constexpr const char* Home_Setting = "Home_Setting";
inline constexpr const char* Home_Play = "Home_Play";
inline constexpr const char* Home_Shop = "Home_Shop";
inline constexpr const char* Home_Hero = "Home_Hero";
inline constexpr const char* Play_Pause = "Play_Pause";
inline constexpr const char* Pause_Resume = "Play_Resume";
inline constexpr const char* Pause_Setting = "Play_Setting";
inline constexpr const char* Pause_Home = "Play_Home";
inline constexpr const char* LevelFailed_Home = "LevelFailed_Home";
inline constexpr const char* LevelCompleted_Win = "LevelCompleted_Home";
inline constexpr const char* Win_Home = "Win_Home";
inline constexpr const char* Setting_back = "Setting_back";
inline constexpr const char* Shop_Home = "Shop_Home";
inline constexpr const char* Hero_Home = "Hero_Home";

}  // namespace MySystem::RemoteSys::AdInterConditionalKey
