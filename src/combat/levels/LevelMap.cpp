/*
 * Switches the map's preview camera on when the level is made and off when it starts; there is
 * nothing more to build, so both ways of making it report success.
 */
#include "combat/levels/LevelMap.h"

#include "engine/render/VirtualCamera.h"

namespace GamePlays::VeltrixFighter {

void LevelMap::Describe(Type<LevelMap>& type) {
    type.Field("playerSpawnTrans", &LevelMap::playerSpawnTrans).Field("previewCM", &LevelMap::previewCM);
}

bool LevelMap::CreateLevel(int) {
    if (previewCM) previewCM->Owner().SetActive(true);
    return true;
}

Task<bool> LevelMap::CreateLevelAsync(int) {
    co_await NextFrame();
    co_return true;
}

void LevelMap::StartLevel() {
    if (previewCM) previewCM->Owner().SetActive(false);
}

}  // namespace GamePlays::VeltrixFighter
