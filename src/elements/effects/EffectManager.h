#pragma once

#include <vector>

#include "elements/effects/EffectCatalogScr.h"
#include "elements/effects/EffectReference.h"
#include "engine/core/OrderedMap.h"
#include "framework/core/ASingleton.h"

namespace MySystem::GameElementSys::EffectSys {

/// Keeps a pool for every effect of its catalogs, from its first frame on.
class EffectManager : public ASingleton<EffectManager> {
public:
    static void Describe(Type<EffectManager>& type);
    void Initialize() override;

    /// False when its id is registered already.
    bool TryAddEffectCatalogAsset(const std::shared_ptr<const EffectCatalogAsset>& catalog);

    /// The default catalog answers for its id, ahead of a registered one that has the same.
    bool TryGetEffectCatalogScr(EffectCatalogKey catalog, Ref<EffectCatalogScr>& found) const;
    bool TryGetEffectInfoScr(const EffectReference& reference, Ref<EffectInfoScr>& pool) const;
    bool TryGetDefaultEffectInfoScr(EffectKey effect, Ref<EffectInfoScr>& pool) const;

    void ReleaseAllEffects() { OnEach(&EffectCatalogScr::ReleaseAllEffects); }
    void UnlockAllEffects() { OnEach(&EffectCatalogScr::UnlockAllEffects); }
    void StopAllEffects() { OnEach(&EffectCatalogScr::StopAllEffects); }

private:
    void OnFirstFrame() override { Initialize(); }
    void OnEach(void (EffectCatalogScr::*operation)());

    std::shared_ptr<const EffectCatalogAsset> def_effectCatalog;
    std::vector<std::shared_ptr<const EffectCatalogAsset>> effectCatalogs;
    std::shared_ptr<EffectCatalogScr> def_effectCatalogScr;
    /// By catalog id. The default catalog is not among them.
    OrderedMap<int, std::shared_ptr<EffectCatalogScr>> effectCatalogScrs;
};

}  // namespace MySystem::GameElementSys::EffectSys
