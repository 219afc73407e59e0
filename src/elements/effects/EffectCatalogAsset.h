#pragma once

#include <vector>

#include "elements/pool/ANamedAsset.h"

namespace MySystem::GameElementSys::EffectSys {

class EffectCatalogAsset;
class EffectInfoAsset;
class EffectObjScr;

inline namespace Interface {
using IEffectCatalogIdentity = IIdentity<EffectCatalogAsset>;
using IEffectInfoIdentity = IIdentity<EffectInfoAsset>;
}  // namespace Interface

// Each stands for an identity, a name or an id.
using EffectCatalogKey = IdentityKey<EffectCatalogAsset>;
using EffectKey = IdentityKey<EffectInfoAsset>;

/// The key of a template that is loaded only when its pool starts.
struct EffectObjScr_AssetReference {
    void ReadJson(const Json& json, Reader&) { key = json.AsString(); }
    /// Whether there is such a template and it carries an `EffectObjScr`.
    bool ValidateAsset() const;

    std::string key;
};

class EffectInfoAsset : public ANamedAsset<EffectInfoAsset> {
public:
    static constexpr std::string_view typeSuffix = " EffectInfo";
    static void Describe(Type<EffectInfoAsset>& type);

    const std::string& EffectName() const { return name; }
    int EffectId() const { return id; }

    /// Changes nothing: every pool starts with its catalog.
    bool prepareInit = true;
    /// Whether a full pool hands out the oldest busy instance that is not locked.
    bool canReplace = false;
    /// No instance is made on demand beyond this many.
    int maxObj = 10;
    /// Instances made when the pool starts.
    int presetObj = 0;
    /// The template; without it, `effectObjScr_AR` is loaded.
    Ref<EffectObjScr> effectObjScr_Prf;
    EffectObjScr_AssetReference effectObjScr_AR;
};

class EffectCatalogAsset : public ANamedAsset<EffectCatalogAsset> {
public:
    static constexpr std::string_view typeSuffix = " EffectCatalog";
    static void Describe(Type<EffectCatalogAsset>& type);

    const std::string& CatalogName() const { return name; }
    void SetCatalogName(std::string value) { Rename(std::move(value)); }
    int CatalogId() const { return id; }

    /// Entries may be empty.
    const std::vector<std::shared_ptr<const EffectInfoAsset>>& EffectInfos() const { return effectInfos; }

    /// Fails too when the first match is not a `T`.
    template <std::derived_from<EffectInfoAsset> T>
    bool TryFindEffectInfoAsset(EffectKey effect, std::shared_ptr<const T>& found) const {
        return bool(found = std::dynamic_pointer_cast<const T>(effect.FindIn(effectInfos)));
    }

private:
    std::vector<std::shared_ptr<const EffectInfoAsset>> effectInfos;
};

}  // namespace MySystem::GameElementSys::EffectSys
