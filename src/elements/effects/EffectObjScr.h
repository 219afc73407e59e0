#pragma once

#include "framework/core/Prelude.h"

namespace MySystem::GameElementSys::EffectSys {

class EffectInfoScr;

/// One instance of an effect. It is free, playing, or held: locked and not playing.
class EffectObjScr : public Component {
public:
    static void Describe(Type<EffectObjScr>& type);
    void Initialized(int index, EffectInfoScr& effectInfoScr);

    /// Its number in the order of creation.
    int Index() const { return index; }
    bool IsLock() const { return isLock; }
    bool IsFree() const { return isFree; }
    bool IsEffecting() const { return isEffecting; }
    bool Active() const { return Owner().IsActiveSelf(); }
    void SetActive(bool active) { Owner().SetActive(active); }

    /// Does nothing while it is playing.
    void Play();
    void Stop();
    /// The pool neither hands out nor takes over a locked instance.
    void Lock();
    void Unlock();
    /// Frees it whatever its state, and tells the pool if `callback` is set.
    void Release(bool callback);

    /// Whether stopping switches the object off.
    bool deactiveObj = true;
    /// Whether it stops by itself, after `autoDeactiveTime` seconds of game time. Only whole seconds count, so anything
    /// below 1 is a single frame.
    bool autoDeactive = true;
    float autoDeactiveTime = 5;

protected:
    virtual void Play_Handle() { SetActive(true); }
    virtual void Stop_Handle();

private:
    void OnUsing();
    void OnFree();
    void EndPlaying();

    Ref<EffectInfoScr> effectInfoScr;
    int index = 0;
    bool isLock = false, isFree = false, isEffecting = false;
    Job iePlaying;
};

}  // namespace MySystem::GameElementSys::EffectSys
