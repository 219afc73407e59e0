#pragma once

#include "economy/gamecore/GameCoreData.h"
#include "economy/gamecore/IGameCoreController.h"
#include "framework/data/ADataManager.h"

namespace MySystem::GameCoreSys {

/// Owns the player's progress file, and starts the controllers under its object in hierarchy order. The economy must
/// come before the skills, which are found through its inventory.
class GameCoreManager : public ADataManager<GameCoreManager, GameCoreData> {
public:
    void Initialize() override;
    void FinishData() override { InitializeChildren<Interface::IGameCoreController>(*this); }

private:
    std::string FileName() const override { return "GameCoreData"; }
    void OnDestroy() override;
    void GameManager_OnSaveData() { SaveData(); }
};

}  // namespace MySystem::GameCoreSys
