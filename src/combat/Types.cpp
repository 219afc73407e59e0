/*
 * Gathers the registration of all combat types behind one call. The character types come first,
 * through the function of the other namespace, and the gameplay and level types follow into the
 * same registry.
 */
#include "combat/Types.h"

#include "combat/gameplay/GamePlayTestController.h"
#include "combat/levels/GamePlayVeltrixFighterController.h"
#include "combat/levels/LevelController.h"
#include "combat/levels/LevelMapAsset.h"
#include "engine/data/TypeRegistry.h"

namespace MySystem {

void RegisterCombatTypes(Engine::TypeRegistry& types) {
    // Adds the whole character list, so a caller of this function should not call
    // RegisterCharacterTypes on the same registry as well.
    MCharacterController::RegisterCharacterTypes(types);
    types.Add<GamePlays::GamePlayManager>();
    types.Add<GamePlays::Test::GamePlayTestController>();
    types.Add<GamePlays::VeltrixFighter::GamePlayVeltrixFighterController>();
    types.Add<GamePlays::VeltrixFighter::LevelController>();
    types.Add<GamePlays::VeltrixFighter::LevelMap>();
    types.Add<GamePlays::VeltrixFighter::LevelMapAsset>();
    types.Add<GamePlays::VeltrixFighter::LevelStage>();
    types.Add<GamePlays::VeltrixFighter::LevelSubStage>();
}

}  // namespace MySystem
