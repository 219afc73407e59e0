#pragma once

// What a scripted player may read of the running game.

#include <string>

#include "combat/player/MPlayerController.h"

namespace Playtest {

using namespace MySystem;

/// The class of the current panel; empty while there is none.
std::string CurrentPanel();
/// The same, but empty while the loading screen shows, a panel is opening or closing, or the manager is busy.
std::string SettledPanel();
bool IsAdShowing();
/// Whether a press on the middle of that object would work it.
bool IsWithinReach(std::string_view name);

Ref<MCharacterController::MPlayerController> Hero();
bool IsLevelRunning();
int64_t Cash();

/// Listens to the dodge ability of the hero, when he has one that it does not yet hear. Called after every frame.
void HearDodges();
/// Covers every character's position and hit points, and the wallet.
uint64_t StateHash();
Json Report();

}  // namespace Playtest
