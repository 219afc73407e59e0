/*
 * Builds one pool for each entry of a catalog and passes group operations on to them.
 */
#include "elements/effects/EffectCatalogScr.h"

namespace MySystem::GameElementSys::EffectSys {

void EffectCatalogScr::Initialize(std::shared_ptr<const EffectCatalogAsset> asset) {
    effectCatalogAsset = std::move(asset);
    effectInfoScrs.clear();
    if (!effectCatalogAsset) return;
    for (const auto& info : effectCatalogAsset->EffectInfos()) {
        // An empty entry still takes a slot, which keeps places equal to the catalog's: in A,
        // empty, B the pool of B gets index 2.
        effectInfoScrs.push_back(info ? std::make_shared<EffectInfoScr>() : nullptr);
        if (info) effectInfoScrs.back()->Initialize(int(effectInfoScrs.size()) - 1, info);
    }
}

void EffectCatalogScr::OnEach(void (EffectInfoScr::*operation)()) {
    for (const auto& pool : effectInfoScrs) {
        if (pool) std::invoke(operation, *pool);
    }
}

}  // namespace MySystem::GameElementSys::EffectSys
