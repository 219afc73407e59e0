#include "economy/foundation/GameFoundationData.h"

#include "economy/foundation/GameFoundationManager.h"

namespace MySystem::GameCoreSys::GameFoundation {

void GameFoundationData::Describe(Type<GameFoundationData>& type) {
    // A part that cannot be read fails the whole record, which is then taken from the other copy if that one is whole:
    // a wallet started afresh beside the inventory would lose the player's cash.
    type.Base<IData>()
        .Field("WalletData", &GameFoundationData::walletData)
        .Field("InventoryData", &GameFoundationData::inventoryData);
}

Ref<GameFoundationData> GameFoundationData::Instance() {
    return DataOf<GameFoundationManager>();
}

void GameFoundationData::Initialize() {
    walletData = nullptr;
    inventoryData = nullptr;
    IData::Initialize();
}

}  // namespace MySystem::GameCoreSys::GameFoundation
