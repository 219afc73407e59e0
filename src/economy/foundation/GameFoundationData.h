#pragma once

#include "economy/inventory/InventoryData.h"
#include "economy/wallet/WalletData.h"

namespace MySystem::GameCoreSys::GameFoundation {

/// The economy's saved record. Its two parts are created by their own managers.
class GameFoundationData : public IData {
public:
    static void Describe(Type<GameFoundationData>& type);
    static Ref<GameFoundationData> Instance();

    void Initialize() override;

    std::shared_ptr<WalletData> walletData;
    std::shared_ptr<InventoryData> inventoryData;
};

}  // namespace MySystem::GameCoreSys::GameFoundation
