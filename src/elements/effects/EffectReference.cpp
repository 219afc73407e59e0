/*
 * Builds a reference from content text or from two names, and derives both ids from those names.
 */
#include "elements/effects/EffectReference.h"

#include "elements/pool/ANamedAsset.h"

namespace MySystem::GameElementSys::EffectSys {

void EffectReference::ReadJson(const Json& json, Reader&) {
    *this = std::make_from_tuple<EffectReference>(SplitCatalogPath(json.AsString()));
}

// The ids read the members, as the parameters are moved from by then; the names must stay declared
// before the ids.
EffectReference::EffectReference(std::string catalog, std::string effect)
    : catalogName(std::move(catalog)),
      effectName(std::move(effect)),
      catalogId(IdOfName(catalogName)),
      effectId(IdOfName(effectName)) {}

}  // namespace MySystem::GameElementSys::EffectSys
