#pragma once

#include "combat/levels/GamePlayVeltrixFighterController.h"

namespace GameFlows::MainFlow::Ui::GamePlays {

/// Empty when the level game is not there, or has no hero.
inline Ref<MCharacterController::MPlayerController> CurrentHero() {
    const auto mode = ::GamePlays::VeltrixFighter::GamePlayVeltrixFighterController::Instance();
    return mode ? mode->playerController : nullptr;
}

}  // namespace GameFlows::MainFlow::Ui::GamePlays
