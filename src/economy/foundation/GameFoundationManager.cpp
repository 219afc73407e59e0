/*
 * Starts the economy's parts and tells the others whether it is running. FinishData initialises
 * each controller found among the owner's children, and payments and rewards ask CheckStarted
 * before they touch any record.
 */
#include "economy/foundation/GameFoundationManager.h"

#include "economy/foundation/IGameFoundationController.h"

namespace MySystem::GameCoreSys::GameFoundation {

void GameFoundationManager::Describe(Type<GameFoundationManager>& type) {
    type.Field("catalog", &GameFoundationManager::catalog);
}

bool GameFoundationManager::CheckStarted() {
    // Both records must exist, since one list of lines may touch the wallet and the inventory.
    if (WalletData::Instance() && InventoryData::Instance()) return true;
    Log::Error("The economy has not started");
    return false;
}

void GameFoundationManager::Initialize() {
    // Returns before the base class's Initialize, so none of its start-up runs without a catalog.
    if (!catalog) return Log::Error("catalog == null");
    AGameCoreController::Initialize();
}

void GameFoundationManager::FinishData() {
    for (const auto& controller : Owner().GetComponentsInChildren<Interface::IGameFoundationController>()) {
        controller->Initialize();
    }
}

}  // namespace MySystem::GameCoreSys::GameFoundation
