#pragma once

#include "economy/foundation/CatalogAsset.h"
#include "economy/foundation/GameFoundationData.h"
#include "economy/gamecore/AGameCoreController.h"

namespace MySystem::GameCoreSys::GameFoundation {

/// Holds the catalog and starts the economy's parts under its object, in hierarchy order. Without a catalog, or from
/// the first part that fails, nothing is started.
class GameFoundationManager : public AGameCoreController<GameFoundationManager, GameFoundationData> {
public:
    static constexpr const char* key = "GameFoundation";

    static void Describe(Type<GameFoundationManager>& type);
    /// Whether the wallet and the inventory have their records. Logs when they have not.
    static bool CheckStarted();

    void Initialize() override;
    void FinishData() override;

    const std::shared_ptr<const CatalogAsset>& Catalog() const { return catalog; }

private:
    std::shared_ptr<const CatalogAsset> catalog;
};

}  // namespace MySystem::GameCoreSys::GameFoundation
