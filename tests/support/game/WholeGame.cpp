/*
 * Drives the shipped scenes from the loader to the home menu and into play, waiting at each stage
 * for the state that the next one needs.
 */
#include "support/game/WholeGame.h"

#include "engine/scene/Scenes.h"
#include "shell/app/GameLoaderManager.h"
#include "shell/app/GameManager.h"
#include "shell/menus/UiMenuPlay.h"
#include "support/TestInput.h"

namespace MySystem {

WholeGame::WholeGame(Ads ads)
    : TestGame([=](Application::Options& options) { options.host.wantsTestMode = ads == Ads::Hidden; }) {}

void WholeGame::Launch() {
    Scenes::Load(Scenes::KeyOf(0));
    // RunUntil asks its question before it runs a frame, so the loader scene gets a few frames to
    // start first.
    Frames(3);
    ASSERT_TRUE(RunUntil([] { return GameLoaderManager::Instance()->GetLoaderState() == LoaderState::None; }));
}

void WholeGame::SaveAndLaunch() {
    GameManager::SaveData();
    Relaunch();
    Launch();
}

void WholeGame::Play() {
    Click(*this, "Play");
    ASSERT_TRUE(Reaches<GameFlows::MainFlow::Ui::UiMenuPlay>());
}

}  // namespace MySystem
