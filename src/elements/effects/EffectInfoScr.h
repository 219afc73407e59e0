#pragma once

#include <vector>

#include "elements/effects/EffectCatalogAsset.h"
#include "elements/effects/EffectObjScr.h"

namespace MySystem::GameElementSys::EffectSys {

/// The pool of one effect. Its instances lie under an object of its own, below the `EffectManager`.
class EffectInfoScr : public Object, public IEffectInfoIdentity {
public:
    /// A template that is named by its address arrives a frame later. Without a template the pool stays empty for ever.
    void Initialize(int index, std::shared_ptr<const EffectInfoAsset> effectInfoAsset);
    bool IsInitialized() const { return isInitialized; }

    const std::string& Name() const override { return effectName; }
    int Id() const override { return effectId; }
    int EffectId() const { return effectId; }
    void SetEffectId(int id) { effectId = id; }
    /// Its place in the catalog.
    int Index() const { return index; }

    /// A free instance, a new one, or else one to take over, which is still playing. It becomes busy only when it is
    /// played or locked.
    bool TryGetEffectObj(Ref<EffectObjScr>& instance);
    EffectObjScr& CreateEffectObj();

    void ReleaseAllEffects() {
        OnEach([](EffectObjScr& instance) { instance.Release(false); });
    }
    void UnlockAllEffects() { OnEach(&EffectObjScr::Unlock); }
    void StopAllEffects() { OnEach(&EffectObjScr::Stop); }

    void EffectObjScr_OnUsing(EffectObjScr& instance) { Move(instance, int(effectObjScrs.size()) - 1); }
    void EffectObjScr_OnFree(EffectObjScr& instance) { Move(instance, 0); }

private:
    Task<> Prepare();
    void LoadTemplateByAddress();
    void Move(EffectObjScr& instance, int place);
    void OnEach(const std::function<void(EffectObjScr&)>& operation);

    int index = 0, effectId = 0;
    std::string effectName;
    std::shared_ptr<const EffectInfoAsset> effectInfoAsset;
    bool isInitialized = false;
    Ref<SceneObject> parent;
    Ref<EffectObjScr> effectObjScr_PrfCache;
    /// The free ones first, then the busy ones from the one that started longest ago.
    std::vector<Ref<EffectObjScr>> effectObjScrs;
};

}  // namespace MySystem::GameElementSys::EffectSys
