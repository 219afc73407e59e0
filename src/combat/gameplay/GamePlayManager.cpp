/*
 * Keeps the list of game modes and initialises them once the shared data is ready. Modes listed by
 * then are handled together in FinishData, and later ones as they are added.
 */
#include "combat/gameplay/GamePlayManager.h"

namespace GamePlays {

Ref<GamePlaysData> GamePlaysData::Instance() {
    return DataOf<GamePlayManager>();
}

void GamePlayManager::FinishData() {
    // A copy, since a mode may switch another on or off.
    InitializeEach(std::vector(gamePlayControllers));
}

void GamePlayManager::AddGamePlayController(Ref<IGamePlayController> controller) {
    if (std::ranges::find(gamePlayControllers, controller) != gamePlayControllers.end()) return;
    gamePlayControllers.push_back(controller);
    // Before the data is ready a mode only joins the list.
    if (isInitialized) Guarded([&] { controller->Initialize(); });
}

bool GamePlayManager::TryGetGamePlayController(std::type_index type, Ref<IGamePlayController>& controller) const {
    const auto found = std::ranges::find_if(gamePlayControllers, [&](const Ref<IGamePlayController>& listed) {
        const IGamePlayController* mode = listed.Get();
        // `typeid` on a null pointer's target would throw, hence the test first. It compares the
        // exact class, so a subclass does not match.
        return mode && typeid(*mode) == type;
    });
    controller = found == gamePlayControllers.end() ? nullptr : *found;
    return bool(controller);
}

}  // namespace GamePlays
