#pragma once

#include "ads/core/IAAProductIdentity.h"

namespace MySystem::PluginSys::IAASys {

struct IAAProductInfoAsset {
    static void Describe(Type<IAAProductInfoAsset>& type);

    IAAProductIdentity id;
    std::string description;
};

/// The rewarded placements, by which analytics gets from a placement's key back to its name.
struct IAAProductCatalogAsset {
    /// The id of a key without an entry.
    static constexpr const char* null = "null";

    static void Describe(Type<IAAProductCatalogAsset>& type);

    const IAAProductInfoAsset* GetIAAProductInfo(int idKey) const;
    std::string GetId(int idKey) const;

    std::vector<IAAProductInfoAsset> IAAProductInfos;
};

}  // namespace MySystem::PluginSys::IAASys
