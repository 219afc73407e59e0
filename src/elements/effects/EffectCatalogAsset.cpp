/*
 * Registers the data of effects and catalogs for loading, and checks whether a template key leads
 * to a usable effect.
 */
#include "elements/effects/EffectCatalogAsset.h"

#include "elements/effects/EffectObjScr.h"
#include "engine/scene/Templates.h"

namespace MySystem::GameElementSys::EffectSys {

bool EffectObjScr_AssetReference::ValidateAsset() const {
    // Asking `HasTemplate` first makes an unknown key give false without an attempt to load it. A
    // known one is loaded to look for the component.
    return HasTemplate(key) && LoadTemplate(key).GetComponent<EffectObjScr>();
}

void EffectInfoAsset::Describe(Type<EffectInfoAsset>& type) {
    // `effectName` and `effectId` are the inherited `name` and `id` under names of their own, as
    // are `catalogName` and `catalogId` below.
    type.Base<ANamedAsset>()
        .Field("effectName", &EffectInfoAsset::name)
        .Field("effectId", &EffectInfoAsset::id)
        .Field("prepareInit", &EffectInfoAsset::prepareInit)
        .Field("canReplace", &EffectInfoAsset::canReplace)
        .Field("maxObj", &EffectInfoAsset::maxObj)
        .Field("presetObj", &EffectInfoAsset::presetObj)
        .Field("effectObjScr_Prf", &EffectInfoAsset::effectObjScr_Prf)
        .Field("effectObjScr_AR", &EffectInfoAsset::effectObjScr_AR);
}

void EffectCatalogAsset::Describe(Type<EffectCatalogAsset>& type) {
    type.Base<ANamedAsset>()
        .Field("catalogName", &EffectCatalogAsset::name)
        .Field("catalogId", &EffectCatalogAsset::id)
        .Field("effectInfos", &EffectCatalogAsset::effectInfos);
}

}  // namespace MySystem::GameElementSys::EffectSys
