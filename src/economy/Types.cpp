/*
 * Adds the economy's components and assets to the engine's type registry, one call for each type.
 * The list runs from the core and the catalogue through wallet, inventory and exchange to skills
 * and chests. A new economy type that the registry has to know needs its own line here.
 */
#include "economy/Types.h"

#include "economy/chests/WinChestManager.h"
#include "economy/exchange/PaymentManager.h"
#include "economy/exchange/RewardManager.h"
#include "economy/exchange/TransactionManager.h"
#include "economy/foundation/CatalogAsset.h"
#include "economy/foundation/GameFoundationManager.h"
#include "economy/foundation/TagInfoAsset.h"
#include "economy/gamecore/GameCoreManager.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/inventory/ItemInfoAsset.h"
#include "economy/skills/SkillManager.h"
#include "economy/wallet/CurrencyInfoAsset.h"
#include "economy/wallet/UiWalletBalanceDisplay.h"
#include "economy/wallet/WalletManager.h"
#include "engine/data/TypeRegistry.h"

namespace MySystem {

void RegisterEconomyTypes(Engine::TypeRegistry& types) {
    using namespace GameCoreSys::GameFoundation;

    // Sits in GameCoreSys itself, outside the namespace opened above, and so is written with its
    // qualifier.
    types.Add<GameCoreSys::GameCoreManager>();
    types.Add<CatalogAsset>();
    types.Add<TagInfoAsset>();
    types.Add<GameFoundationManager>();
    types.Add<CurrencyInfoAsset>();
    types.Add<WalletManager>();
    types.Add<GameCoreSys::GameFoundation::Ui::UiWalletBalanceDisplay>();
    types.Add<ItemInfoAsset>();
    types.Add<InventoryManager>();
    types.Add<PaymentInfoAsset>();
    types.Add<PaymentManager>();
    types.Add<RewardInfoAsset>();
    types.Add<RewardManager>();
    types.Add<TransactionManager>();
    // The skill and chest types live under GameCores, a different namespace from GameCoreSys, so
    // the using directive above does not reach them.
    types.Add<GameCores::SkillSys::SkillInfoAsset>();
    types.Add<GameCores::SkillSys::SkillManager>();
    types.Add<GameCores::WinChestSys::WinChestManager>();
}

}  // namespace MySystem
