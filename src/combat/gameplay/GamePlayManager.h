#pragma once

#include <typeindex>
#include <vector>

#include "combat/gameplay/GamePlaysData.h"
#include "combat/gameplay/IGamePlayController.h"
#include "economy/gamecore/AGameCoreController.h"

namespace GamePlays {

/// Knows the game modes, and initialises each as soon as their records are loaded.
class GamePlayManager : public GameCoreSys::AGameCoreController<GamePlayManager, GamePlaysData> {
public:
    static constexpr const char* key = "GamePlays";

    void FinishData() override;

    void AddGamePlayController(Ref<IGamePlayController> controller);
    void RemoveGameplayController(Ref<IGamePlayController> controller) { std::erase(gamePlayControllers, controller); }

    /// The first of exactly that class.
    bool TryGetGamePlayController(std::type_index type, Ref<IGamePlayController>& controller) const;

    /// The first that is a `T`.
    template <class T>
    Ref<T> GetGamePlayController() const {
        for (const Ref<IGamePlayController>& controller : gamePlayControllers) {
            if (const Ref<T> match = controller.As<T>()) return match;
        }
        return nullptr;
    }
    template <class T>
    bool TryGetGamePlayController(Ref<T>& controller) const {
        return bool(controller = GetGamePlayController<T>());
    }

private:
    std::vector<Ref<IGamePlayController>> gamePlayControllers;
};

}  // namespace GamePlays
