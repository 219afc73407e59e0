/*
 * Fills and runs the pool of one effect. `Initialize` starts `Prepare`, which finds the template,
 * makes the preset instances and only then opens the pool. From there on the order of the list
 * carries the state: instances report when they become busy or free, and `TryGetEffectObj` reads
 * the best candidate off that order.
 */
#include "elements/effects/EffectInfoScr.h"

#include "elements/effects/EffectManager.h"
#include "engine/scene/Templates.h"
#include "framework/core/ExtList.h"

namespace MySystem::GameElementSys::EffectSys {

void EffectInfoScr::Initialize(int place, std::shared_ptr<const EffectInfoAsset> asset) {
    index = place;
    effectInfoAsset = std::move(asset);
    effectId = effectInfoAsset->EffectId();
    effectName = effectInfoAsset->EffectName();
    // An effect without a name is never prepared, so its pool hands out nothing.
    if (!effectName.empty()) StartTask(*this, Prepare());
}

Task<> EffectInfoScr::Prepare() {
    effectObjScr_PrfCache = effectInfoAsset->effectObjScr_Prf;
    if (!effectObjScr_PrfCache) {
        if (effectInfoAsset->effectObjScr_AR.key.empty()) {
            co_return Log::Warning("Neither a template nor a valid template address is set\n{}", effectName);
        }
        co_await NextFrame();
        LoadTemplateByAddress();
    }
    if (!effectObjScr_PrfCache) co_return Log::Error("effectObjScr_PrfCache == null\n{}", effectName);

    effectObjScrs.clear();
    if (!parent) parent = SceneObject::Create(effectName, &EffectManager::Instance()->Owner());
    // `maxObj` does not limit this: a preset of 12 with a maximum of 10 makes 12, and none are
    // added on demand.
    for (int i = 0; i < effectInfoAsset->presetObj; ++i) CreateEffectObj();
    // Comes last, because `TryGetEffectObj` refuses every request until it is set.
    isInitialized = true;
}

void EffectInfoScr::LoadTemplateByAddress() {
    try {
        // After an `EngineError` the cache stays null, which `Prepare` checks next.
        effectObjScr_PrfCache = LoadTemplate(effectInfoAsset->effectObjScr_AR.key).GetComponent<EffectObjScr>();
    } catch (const EngineError& error) {
        Log::Warning("asyncOperationHandle\n{}\nFailed", effectName);
        Log::Exception(error);
    }
}

EffectObjScr& EffectInfoScr::CreateEffectObj() {
    EffectObjScr& instance = Instantiate(*effectObjScr_PrfCache, parent.Get());
    // The number is the count before insertion, so instances are numbered 0, 1, 2 in the order
    // they are made.
    instance.Initialized(int(effectObjScrs.size()), *this);
    // A new instance is free and so belongs in front.
    effectObjScrs.insert(effectObjScrs.begin(), instance);
    return instance;
}

bool EffectInfoScr::TryGetEffectObj(Ref<EffectObjScr>& instance) {
    instance = nullptr;
    if (!isInitialized) return false;
    Ref<EffectObjScr> oldest;
    for (const Ref<EffectObjScr>& candidate : effectObjScrs) {
        if (!candidate) continue;
        if (candidate->IsFree()) return bool(instance = candidate);
        // Busy instances run from the longest playing one, so the first without a lock is the
        // oldest. With A locked, then B and C, a full pool that may replace gives B.
        if (!oldest && !candidate->IsLock()) oldest = candidate;
    }
    if (std::ssize(effectObjScrs) < effectInfoAsset->maxObj) {
        instance = CreateEffectObj();
    } else if (effectInfoAsset->canReplace) {
        instance = oldest;
    }
    return bool(instance);
}

// Callers pass the last place for an instance that becomes busy and 0 for one that becomes free,
// which keeps the order the search relies on.
void EffectInfoScr::Move(EffectObjScr& instance, int place) {
    const auto found = std::find(effectObjScrs.begin(), effectObjScrs.end(), &instance);
    ExtList::Arrange(effectObjScrs, int(found - effectObjScrs.begin()), place);
}

void EffectInfoScr::OnEach(const std::function<void(EffectObjScr&)>& operation) {
    // A copy, since the instances reorder the list as they change.
    for (const Ref<EffectObjScr>& instance : std::vector(effectObjScrs)) {
        if (instance) operation(*instance);
    }
}

}  // namespace MySystem::GameElementSys::EffectSys
