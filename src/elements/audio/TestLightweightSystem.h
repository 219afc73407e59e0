/*
 * Forwards each parameterless call to the `AudioLightweightManager`, with the one sound that is
 * set on the component. It keeps no playing state of its own, so the methods can be called in any
 * order and the manager decides what they do.
 */
#pragma once

#include "elements/audio/AudioLightweightManager.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

/// For trying out a sound: wire its methods to buttons.
class TestLightweightSystem : public Component {
public:
    static void Describe(Type<TestLightweightSystem>& type);

    void Lock() { Manager().Lock(audioSoundReference); }
    void Unlock() { Manager().Unlock(audioSoundReference); }
    void Play() { Manager().Play(audioSoundReference); }
    void CrossAudio() { Manager().Cross(audioSoundReference, fadeSeconds, false, FadeBehaviour::Stop); }
    void FadeIn() { Manager().FadeIn(audioSoundReference, fadeSeconds, false); }
    void FadeOut() { Manager().FadeOut(audioSoundReference, fadeSeconds, false, FadeBehaviour::Stop); }
    void StopFade() { Manager().StopFade(audioSoundReference); }
    void Pause() { Manager().Pause(audioSoundReference); }
    void Resume() { Manager().Resume(audioSoundReference); }
    void Stop() { Manager().Stop(audioSoundReference); }

private:
    // Shared by `CrossAudio`, `FadeIn` and `FadeOut`, which therefore all take half a second.
    static constexpr float fadeSeconds = 0.5f;
    // Looked up on each call and dereferenced directly, so a manager must exist by then.
    static AudioLightweightManager& Manager() { return *AudioLightweightManager::Instance(); }

    AudioSoundReference audioSoundReference;
};

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
