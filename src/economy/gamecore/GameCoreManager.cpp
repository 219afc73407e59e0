/*
 * Ties saving the progress file to the game's save event.
 */
#include "economy/gamecore/GameCoreManager.h"

#include "framework/core/GameRoot.h"

namespace MySystem::GameCoreSys {

void GameCoreManager::Initialize() {
    ADataManager::Initialize();
    // Without the check, an instance left uninitialised would save too.
    if (isInitialized) GameRoot::OnSaveData().Add(this, &GameCoreManager::GameManager_OnSaveData);
}

void GameCoreManager::OnDestroy() {
    ADataManager::OnDestroy();
    GameRoot::OnSaveData().Remove(this);
}

}  // namespace MySystem::GameCoreSys
