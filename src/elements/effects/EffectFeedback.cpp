/*
 * Fetches an instance from the effect's pool, resets it, places it and starts it, in that order,
 * so that it never starts at its old place.
 */
#include "elements/effects/EffectFeedback.h"

#include "elements/effects/EffectManager.h"

namespace MySystem::GameElementSys::EffectSys {

void EffectFeedback::Describe(Type<EffectFeedback>& type) {
    type.Base<Feedback>().Field("effect", &EffectFeedback::effect).Field("atSource", &EffectFeedback::atSource);
}

void EffectFeedback::Play(const FeedbackCue& cue) {
    const Ref<EffectManager> manager = EffectManager::Instance();
    Ref<EffectInfoScr> pool;
    Ref<EffectObjScr> instance;
    // A missing manager, an unknown effect or a pool with nothing to hand out ends the cue
    // quietly.
    if (!manager || !manager->TryGetEffectInfoScr(effect, pool) || !pool->TryGetEffectObj(instance)) return;
    // One that is taken over would otherwise play on as it was.
    instance->Stop();
    instance->Owner().SetPosition(atSource ? cue.source.Position() : cue.Place());
    instance->Play();
}

}  // namespace MySystem::GameElementSys::EffectSys
