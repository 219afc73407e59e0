#pragma once

#include <vector>

#include "elements/effects/EffectInfoScr.h"

namespace MySystem::GameElementSys::EffectSys {

/// The pools of one catalog.
class EffectCatalogScr : public Object {
public:
    void Initialize(std::shared_ptr<const EffectCatalogAsset> effectCatalogAsset);

    bool TryGetEffectInfoScr(EffectKey effect, Ref<EffectInfoScr>& pool) const {
        return bool(pool = effect.FindIn(effectInfoScrs).get());
    }

    void ReleaseAllEffects() { OnEach(&EffectInfoScr::ReleaseAllEffects); }
    void UnlockAllEffects() { OnEach(&EffectInfoScr::UnlockAllEffects); }
    void StopAllEffects() { OnEach(&EffectInfoScr::StopAllEffects); }

private:
    void OnEach(void (EffectInfoScr::*operation)());

    std::shared_ptr<const EffectCatalogAsset> effectCatalogAsset;
    /// A slot for each entry of the catalog, empty where the entry is.
    std::vector<std::shared_ptr<EffectInfoScr>> effectInfoScrs;
};

}  // namespace MySystem::GameElementSys::EffectSys
