#pragma once

#include <vector>

#include "elements/audio/AudioBusCatalogAsset.h"
#include "elements/audio/AudioSourceScr.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

/// The voices of one bus. The operations are those of `AudioSourceScr`.
class AudioBusScr : public Component {
public:
    using Voice = Ref<AudioSourceScr>;

    /// A sound or a bare clip, by which a voice in use is found.
    struct Played {
        template <std::convertible_to<SoundPtr> Pointer>
        Played(Pointer sound) : sound(std::move(sound)) {}
        Played(ClipPtr clip) : clip(std::move(clip)) {}

        SoundPtr sound;
        ClipPtr clip;
    };

    void Initialized(int index, BusInfoPtr audioBusInfo);

    /// Its place in the catalog.
    int Index() const { return index; }
    const BusInfoPtr& AudioBusInfo() const { return audioBusInfo; }
    /// The free ones first, the latest freed in front; then those in use, from the one that started longest ago.
    const std::vector<Voice>& AudioSourceScrs() const { return audioSourceScrs; }

    /// A free voice, a new one, or else one to take over, which is still playing.
    Voice GetFree_AudioSourceScr();
    Voice GetUsing_AudioSourceScr(const Played& played) const;

    // Each starts a sound and gives its voice; nothing when the sound is not loaded or no voice is to be had.

    Voice Play(const SoundPtr& sound);
    Voice Play(const ClipPtr& clip, float volume, float pitch, bool loop, float delay);
    Voice FadeIn(const SoundPtr& sound, float duration, bool unscaleTime);
    Voice FadeIn(const ClipPtr& clip, float volume, float pitch, bool loop, float delay, float duration,
                 bool unscaleTime);
    Voice FadeTo(const SoundPtr& sound, float volume, float duration, bool unscaleTime);
    Voice FadeTo(const ClipPtr& clip, float startVolume, float endVolume, float pitch, bool loop, float delay,
                 float duration, bool unscaleTime);
    /// Fades the sound in and every other voice out.
    Voice Cross(const SoundPtr& sound, float duration, bool unscaleTime, FadeBehaviour fadeBehaviour);
    Voice Cross(const ClipPtr& clip, float volume, float pitch, bool loop, float delay, float duration,
                bool unscaleTime, FadeBehaviour fadeBehaviour);

    // Each acts on the first voice that holds the sound or the clip, and gives that voice even if it refused.

    Voice FadeOut(const Played& played, float duration, bool unscaleTime, FadeBehaviour fadeBehaviour) {
        return OnOne(played, &AudioSourceScr::FadeOut, duration, unscaleTime, fadeBehaviour);
    }
    Voice StopFade(const Played& played) { return OnOne(played, &AudioSourceScr::StopFade); }
    Voice Pause(const Played& played) { return OnOne(played, &AudioSourceScr::Pause); }
    Voice Resume(const Played& played) { return OnOne(played, &AudioSourceScr::Resume); }
    Voice Stop(const Played& played) { return OnOne(played, &AudioSourceScr::Stop); }
    Voice Lock(const Played& played) { return OnOne(played, &AudioSourceScr::Lock); }
    Voice Unlock(const Played& played) { return OnOne(played, &AudioSourceScr::Unlock); }
    Voice Release(const Played& played) { return OnOne(played, &AudioSourceScr::Release, true); }

    // Each acts on every voice.

    AudioBusScr& FadeIn(float duration, bool unscaleTime) {
        return OnEach([=](AudioSourceScr& voice) { voice.FadeIn(duration, unscaleTime); });
    }
    AudioBusScr& FadeTo(float volume, float duration, bool unscaleTime) {
        return OnEach([=](AudioSourceScr& voice) { voice.FadeTo(volume, duration, unscaleTime); });
    }
    AudioBusScr& FadeOut(float duration, bool unscaleTime, FadeBehaviour fadeBehaviour) {
        return OnEach(&AudioSourceScr::FadeOut, duration, unscaleTime, fadeBehaviour);
    }
    AudioBusScr& StopFade() { return OnEach(&AudioSourceScr::StopFade); }
    AudioBusScr& Pause() { return OnEach(&AudioSourceScr::Pause); }
    AudioBusScr& Resume() { return OnEach(&AudioSourceScr::Resume); }
    AudioBusScr& Stop() { return OnEach(&AudioSourceScr::Stop); }
    AudioBusScr& Lock() { return OnEach(&AudioSourceScr::Lock); }
    AudioBusScr& Unlock() { return OnEach(&AudioSourceScr::Unlock); }
    AudioBusScr& Release() { return OnEach(&AudioSourceScr::Release, false); }

private:
    friend class AudioSourceScr;

    Voice CreateAudioSourceScr();
    void AudioSourceScr_OnFree(AudioSourceScr& voice) { Move(voice, 0); }
    void AudioSourceScr_OnUsing(AudioSourceScr& voice) { Move(voice, int(audioSourceScrs.size()) - 1); }
    void Move(AudioSourceScr& voice, int place);

    Voice StartOnFree(const auto& soundOrClip, const auto& start);
    /// Passes `kept` on, and does nothing without it.
    Voice FadeOutAllBut(Voice kept, float duration, bool unscaleTime, FadeBehaviour fadeBehaviour);

    Voice OnOne(const Played& played, auto operation, auto... arguments) {
        const Voice voice = GetUsing_AudioSourceScr(played);
        if (voice) std::invoke(operation, *voice, arguments...);
        return voice;
    }

    AudioBusScr& OnEach(auto operation, auto... arguments) {
        // A copy, since the voices reorder the list as they change.
        for (const Voice& voice : std::vector(audioSourceScrs)) {
            if (voice) std::invoke(operation, *voice, arguments...);
        }
        return *this;
    }

    int index = 0;
    BusInfoPtr audioBusInfo;
    std::vector<Voice> audioSourceScrs;
};

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
