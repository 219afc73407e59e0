/*
 * Moves one instance between free, playing and held, and tells its pool when it is taken into use
 * or freed. Playing and locking each keep it from being free, so it goes back only once both have
 * ended, unless Release forces it. Initialized comes first, since it supplies the pool that is
 * told.
 */
#include "elements/effects/EffectObjScr.h"

#include "elements/effects/EffectInfoScr.h"

namespace MySystem::GameElementSys::EffectSys {

void EffectObjScr::Describe(Type<EffectObjScr>& type) {
    type.Field("deactiveObj", &EffectObjScr::deactiveObj)
        .Field("autoDeactive", &EffectObjScr::autoDeactive)
        .Field("autoDeactiveTime", &EffectObjScr::autoDeactiveTime)
        .Method("Play", &EffectObjScr::Play)
        .Method("Stop", &EffectObjScr::Stop);
}

void EffectObjScr::Initialized(int number, EffectInfoScr& pool) {
    index = number;
    effectInfoScr = pool;
    SetActive(false);
    isLock = isEffecting = false;
    isFree = true;
}

void EffectObjScr::OnUsing() {
    if (effectInfoScr) effectInfoScr->EffectObjScr_OnUsing(*this);
}

void EffectObjScr::OnFree() {
    if (effectInfoScr) effectInfoScr->EffectObjScr_OnFree(*this);
}

void EffectObjScr::Play() {
    if (std::exchange(isEffecting, true)) return;
    isFree = false;
    OnUsing();
    Play_Handle();
    // The time is cut to whole seconds, so 5.9 stops after 5. The job is kept so that an earlier
    // stop can cancel it.
    if (autoDeactive) iePlaying = After(std::trunc(autoDeactiveTime), [this] { Stop(); });
}

void EffectObjScr::Stop_Handle() {
    if (deactiveObj) SetActive(false);
}

void EffectObjScr::EndPlaying() {
    iePlaying.Cancel();
    if (isEffecting) Stop_Handle();
    isEffecting = false;
}

void EffectObjScr::Stop() {
    if (isFree) return;
    EndPlaying();
    // A locked instance stays held when its effect ends, and Unlock frees it later.
    if (!isLock) Release(true);
}

void EffectObjScr::Lock() {
    if (std::exchange(isLock, true)) return;
    isFree = false;
    if (!isEffecting) OnUsing();
}

void EffectObjScr::Unlock() {
    if (std::exchange(isLock, false) && !isEffecting) Release(true);
}

void EffectObjScr::Release(bool callback) {
    EndPlaying();
    isLock = false;
    // Only the change to free is reported, so releasing twice tells the pool once.
    if (!std::exchange(isFree, true) && callback) OnFree();
}

}  // namespace MySystem::GameElementSys::EffectSys
