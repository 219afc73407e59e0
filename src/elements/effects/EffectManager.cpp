/*
 * Owns the pools of all catalogs and finds the right one for a reference. The default catalog is
 * held apart from the others, which are stored by id. A lookup goes from the catalog to its pools
 * and then to the effect.
 */
#include "elements/effects/EffectManager.h"

namespace MySystem::GameElementSys::EffectSys {

namespace {

std::shared_ptr<EffectCatalogScr> BuildPools(const std::shared_ptr<const EffectCatalogAsset>& catalog) {
    auto pools = std::make_shared<EffectCatalogScr>();
    Guarded([&] { pools->Initialize(catalog); });
    return pools;
}

}  // namespace

void EffectManager::Describe(Type<EffectManager>& type) {
    type.Field("def_effectCatalog", &EffectManager::def_effectCatalog)
        .Field("effectCatalogs", &EffectManager::effectCatalogs);
}

void EffectManager::Initialize() {
    if (def_effectCatalog) def_effectCatalogScr = BuildPools(def_effectCatalog);
    // Without this, a second `Initialize` would find the ids taken and keep the old pools.
    effectCatalogScrs.clear();
    for (const auto& catalog : effectCatalogs) TryAddEffectCatalogAsset(catalog);
    isInitialized = true;
}

bool EffectManager::TryAddEffectCatalogAsset(const std::shared_ptr<const EffectCatalogAsset>& catalog) {
    // The first catalog of an id stays; an empty entry or a repeated id is refused.
    if (!catalog || effectCatalogScrs.Find(catalog->CatalogId())) return false;
    effectCatalogScrs[catalog->CatalogId()] = BuildPools(catalog);
    return true;
}

bool EffectManager::TryGetEffectCatalogScr(EffectCatalogKey catalog, Ref<EffectCatalogScr>& found) const {
    // The default is tried first, so it wins over a registered catalog that the same key would
    // find.
    if (def_effectCatalogScr && catalog.Matches(*def_effectCatalog)) return bool(found = *def_effectCatalogScr);
    const std::optional<int> id = catalog.Id();
    // A key that yields no id cannot be looked up here and finds nothing.
    const auto* registered = id ? effectCatalogScrs.Find(*id) : nullptr;
    return bool(found = registered ? registered->get() : nullptr);
}

bool EffectManager::TryGetEffectInfoScr(const EffectReference& reference, Ref<EffectInfoScr>& pool) const {
    // Cleared up front, because an unknown catalog skips the second lookup and the caller's old
    // value would remain.
    pool = nullptr;
    Ref<EffectCatalogScr> catalog;
    return TryGetEffectCatalogScr(reference.catalogId, catalog) &&
           catalog->TryGetEffectInfoScr(reference.effectId, pool);
}

bool EffectManager::TryGetDefaultEffectInfoScr(EffectKey effect, Ref<EffectInfoScr>& pool) const {
    pool = nullptr;
    return def_effectCatalogScr && def_effectCatalogScr->TryGetEffectInfoScr(effect, pool);
}

void EffectManager::OnEach(void (EffectCatalogScr::*operation)()) {
    if (def_effectCatalogScr) std::invoke(operation, *def_effectCatalogScr);
    // Entries need no null check: `TryAddEffectCatalogAsset` stores what `BuildPools` returns,
    // which is always an object.
    for (const auto& entry : effectCatalogScrs) std::invoke(operation, *entry.second);
}

}  // namespace MySystem::GameElementSys::EffectSys
