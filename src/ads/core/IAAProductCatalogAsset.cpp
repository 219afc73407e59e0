/*
 * Looks up a rewarded placement by its integer key and turns it into a name, with a fixed text for
 * unknown keys.
 */
#include "ads/core/IAAProductCatalogAsset.h"

namespace MySystem::PluginSys::IAASys {

void IAAProductInfoAsset::Describe(Type<IAAProductInfoAsset>& type) {
    type.Field("id", &IAAProductInfoAsset::id).Field("description", &IAAProductInfoAsset::description);
}

void IAAProductCatalogAsset::Describe(Type<IAAProductCatalogAsset>& type) {
    type.Field("IAAProductInfos", &IAAProductCatalogAsset::IAAProductInfos);
}

const IAAProductInfoAsset* IAAProductCatalogAsset::GetIAAProductInfo(int idKey) const {
    for (const IAAProductInfoAsset& info : IAAProductInfos) {
        // The entry itself is compared with the key, and the first match wins. The pointer leads
        // into the vector, so it is valid only while that stays unchanged.
        if (info == idKey) return &info;
    }
    return nullptr;
}

std::string IAAProductCatalogAsset::GetId(int idKey) const {
    const IAAProductInfoAsset* info = GetIAAProductInfo(idKey);
    return info ? info->Id() : null;
}

}  // namespace MySystem::PluginSys::IAASys
