#pragma once

#include <optional>

#include "elements/audio/AudioSoundInfoAsset.h"
#include "engine/math/Ease.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

class AudioBusScr;

/// What a voice does when its fade ends.
enum class FadeBehaviour { None, Pause, Stop };

/// One voice of a bus. It is free, playing, paused, or reserved: locked and silent. It frees itself when its sound
/// ends. Durations are seconds of game time, or of real time with `unscaleTime`. A `bool` says whether the call acted.
class AudioSourceScr : public Component {
public:
    void Initialize(int index, AudioBusScr& audioBusScr);

    /// Its number in the order of creation, not its place in the bus's list.
    int Index() const { return index; }
    Ref<AudioBusScr> GetAudioBusScr() const { return audioBusScr; }
    bool IsLock() const { return isLock; }
    bool IsFree() const { return isFree; }
    bool IsPlaying() const { return isPlaying; }
    bool IsPausing() const { return isPausing; }
    bool IsFadingOut() const { return fade_TargetVolume == 0 && ieFade.IsRunning(); }
    /// Whatever the caller changes on it goes back to the bus's values with the next sound.
    AudioSource& GetAudioSource();

    // Each starts a sound in place of the current one and its fade, unless the sound is not loaded.

    bool Play(const SoundPtr& sound);
    bool Play(const ClipPtr& clip, float volume, float pitch, bool loop, float delay);
    bool FadeIn(const SoundPtr& sound, float duration, bool unscaleTime);
    bool FadeIn(const ClipPtr& clip, float volume, float pitch, bool loop, float delay, float duration,
                bool unscaleTime);
    bool FadeTo(const SoundPtr& sound, float volume, float duration, bool unscaleTime);
    bool FadeTo(const ClipPtr& clip, float startVolume, float endVolume, float pitch, bool loop, float delay,
                float duration, bool unscaleTime);

    // Each fades the current sound. A fade without a duration sets no volume, and only does what comes at its end.

    /// From silence to the volume that the sound started with.
    bool FadeIn(float duration, bool unscaleTime);
    bool FadeTo(float volume, float duration, bool unscaleTime);
    bool FadeOut(float duration, bool unscaleTime, FadeBehaviour fadeBehaviour);
    void StopFade() { ieFade.Cancel(); }
    /// Holds for the running fade too, and until the next sound.
    void SetEase(Ease value) { ease = value; }
    void SetEase(const Curve& curve);

    bool Pause();
    bool Resume();
    void Stop();
    /// The bus neither hands out nor takes over a locked voice.
    void Lock();
    void Unlock();
    /// Frees it whatever its state, and tells the bus if `callback` is set.
    void Release(bool callback);

    /// True for every sound of the same name as the one that it holds.
    bool IsUsedClip(SoundKey sound) const {
        return HoldsSound() && audioSoundInfoIdentity && sound.Matches(*audioSoundInfoIdentity);
    }
    bool IsUsedClip(const ClipPtr& clip) const {
        return HoldsSound() && clip && audioSource && audioSource->clip == clip;
    }

private:
    bool HoldsSound() const { return isPlaying || isPausing; }
    bool IsSourcePlaying() const { return audioSource && audioSource->IsPlaying(); }
    void OnUsing();
    void OnFree();

    void Initialize_AudioSource() { Setup_AudioSource(nullptr); }
    void Setup_AudioSource(const AudioSoundInfoAsset* sound);
    void PlayAudioSource(ClipPtr clip, float volume, float pitch, bool loop, float delay);
    void Silence();
    Task<> IEPlaying();

    bool Fade(float targetVolume, float duration, bool unscaleTime, FadeBehaviour fadeBehaviour);
    Task<> IEFade(float duration, bool unscaleTime, FadeBehaviour fadeBehaviour);
    void FadeBehaviourProgress(FadeBehaviour fadeBehaviour);

    int index = 0;
    Ref<AudioBusScr> audioBusScr;
    /// Empty while it plays a bare clip.
    SoundPtr audioSoundInfoIdentity;
    bool isLock = false, isFree = true, isPlaying = false, isPausing = false;
    /// Each is set while that group of the source's settings may differ from the bus's.
    bool isOverrideOutput = true, isOverrideByPass = true, isOverrideMode = true, isOverride3D = true;
    Ref<AudioSource> audioSource;
    Job iePlaying;

    /// Without one, `easeCurve` holds.
    std::optional<Ease> ease = Ease::Linear;
    Curve easeCurve;
    float fade_DefaultVolume = 1, fade_StartVolume = 1, fade_TargetVolume = 1;
    Job ieFade;
};

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
