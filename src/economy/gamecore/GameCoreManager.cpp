#include "economy/gamecore/GameCoreManager.h"

#include "shell/app/GameManager.h"

namespace MySystem::GameCoreSys {

void GameCoreManager::Initialize() {
    ADataManager::Initialize();
    if (isInitialized) GameManager::OnSaveData().Add(this, &GameCoreManager::GameManager_OnSaveData);
}

void GameCoreManager::OnDestroy() {
    ADataManager::OnDestroy();
    GameManager::OnSaveData().Remove(this);
}

}  // namespace MySystem::GameCoreSys
