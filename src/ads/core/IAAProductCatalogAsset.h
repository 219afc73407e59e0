#pragma once

#include "ads/core/IAAProductIdentity.h"

namespace MySystem::PluginSys::IAASys {

class IAAProductInfoAsset : public IIAAProductIdentity {
public:
    static void Describe(Type<IAAProductInfoAsset>& type);

    const std::string& Id() const override { return id; }
    const std::string& Description() const { return description; }

private:
    std::string id, description;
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
