#pragma once

#include "combat/levels/GamePlayVeltrixFighterController.h"
#include "shell/flow/MainFlowManager.h"
#include "shell/ui/UiManager.h"
#include "support/game/TestGame.h"

namespace MySystem {

/// The shipped scenes.
class WholeGame : public TestGame {
public:
    /// Without ads it runs in test mode, where a reward is paid at once.
    enum class Ads { Hidden, Shown };

    explicit WholeGame(Ads ads = Ads::Hidden);

    /// Opens the loader scene, and runs until the loading screen has gone.
    void Launch();
    /// Saves, launches again and runs as far.
    void SaveAndLaunch();
    /// Presses Play on the home menu.
    void Play();

    /// Runs until that panel is current and has finished opening. False when it does not come.
    template <class Panel>
    [[nodiscard]] bool Reaches() {
        return RunUntil(
            [] {
                const auto ui = UiSys::UiManager::Instance();
                const Ref<Panel> panel = ui->GetCurrentActivityPanel().As<Panel>();
                return panel && panel->IsSettled() && ui->IsFree();
            },
            5);
    }

    static GameFlows::MainFlow::MainFlowManager& Flow() { return *GameFlows::MainFlow::MainFlowManager::Instance(); }
    static GamePlays::VeltrixFighter::GamePlayVeltrixFighterController& Mode() {
        return *GamePlays::VeltrixFighter::GamePlayVeltrixFighterController::Instance();
    }
};

struct WholeGameTest : testing::Test, WholeGame {
    using WholeGame::Run;
};

}  // namespace MySystem
