/*
 * Keeps the voices of one bus and picks which of them plays the next sound. The order of the voice
 * list carries the state: free voices stand in front, and those in use follow by age. A start
 * passes through `StartOnFree`, which checks the sound, obtains a voice and lets it begin.
 * `Initialized` has to come first, because without bus settings no voice is given out.
 */
#include "elements/audio/AudioBusScr.h"

#include "elements/audio/AudioLightweightManager.h"
#include "engine/scene/Templates.h"
#include "framework/core/ExtList.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

using Voice = AudioBusScr::Voice;

// The place is stored ahead of the check, so that the error can name it. A bus "Music" at place 3
// is named "Audio Bus Music 03".
void AudioBusScr::Initialized(int place, BusInfoPtr info) {
    index = place;
    if (!info) return Log::Error("audioBusInfo == null: {}", index);
    audioBusInfo = std::move(info);
    Owner().SetName(fmt::format("Audio Bus {} {:02}", audioBusInfo->BusName(), index));
    audioSourceScrs.clear();
    // The maximum isn't consulted here: a preset of 4 with a maximum of 2 makes 4 voices, and then
    // none on demand.
    for (int i = 0; i < audioBusInfo->preset_AudioSource; ++i) CreateAudioSourceScr();
}

// Needs the manager's instance and its voice prefab to be set, as both are dereferenced.
Voice AudioBusScr::CreateAudioSourceScr() {
    AudioSourceScr& voice = Instantiate(*AudioLightweightManager::Instance()->audioSourceScr_Prf, &Owner());
    // The number is the count before insertion, so the first voice gets 0 and the next 1. It tells
    // the order of creation, not the place in the list.
    voice.Initialize(int(audioSourceScrs.size()), *this);
    // A new voice goes in front, where `GetFree_AudioSourceScr` looks for a free one.
    return *audioSourceScrs.insert(audioSourceScrs.begin(), voice);
}

// The voice must be in the list. Of 4 voices, one at place 0 that goes into use is arranged from 0
// to 3.
void AudioBusScr::Move(AudioSourceScr& voice, int place) {
    const auto found = std::find(audioSourceScrs.begin(), audioSourceScrs.end(), &voice);
    ExtList::Arrange(audioSourceScrs, int(found - audioSourceScrs.begin()), place);
}

Voice AudioBusScr::GetFree_AudioSourceScr() {
    if (!audioBusInfo) return nullptr;
    // Looking at the front is enough: if that voice is in use, so are those behind it.
    if (!audioSourceScrs.empty() && audioSourceScrs[0] && audioSourceScrs[0]->IsFree()) return audioSourceScrs[0];
    if (std::ssize(audioSourceScrs) < audioBusInfo->maxAudioSource) return CreateAudioSourceScr();
    if (!audioBusInfo->canReplace) return nullptr;
    // With no free voice left, the list runs from the earliest start, so the first unlocked voice
    // is the oldest.
    const auto oldest =
        std::ranges::find_if(audioSourceScrs, [](const Voice& voice) { return voice && !voice->IsLock(); });
    return oldest != audioSourceScrs.end() ? *oldest : nullptr;
}

// The search runs from the front, so of two voices in use with the same clip the one that started
// earlier is given.
Voice AudioBusScr::GetUsing_AudioSourceScr(const Played& played) const {
    for (const Voice& voice : audioSourceScrs) {
        if (voice && (voice->IsUsedClip(played.sound) || voice->IsUsedClip(played.clip))) return voice;
    }
    return nullptr;
}

Voice AudioBusScr::StartOnFree(const auto& soundOrClip, const auto& start) {
    // Checked before a voice is sought, so a sound that isn't loaded neither creates a voice nor
    // takes one over.
    if (!AudioLightweightManager::CanPlayAudioClip(soundOrClip)) return nullptr;
    const Voice voice = GetFree_AudioSourceScr();
    return voice && start(*voice) ? voice : nullptr;
}

Voice AudioBusScr::Play(const SoundPtr& sound) {
    // Capturing by reference is fine because `StartOnFree` runs the lambda before it returns.
    return StartOnFree(sound, [&](AudioSourceScr& voice) { return voice.Play(sound); });
}

Voice AudioBusScr::Play(const ClipPtr& clip, float volume, float pitch, bool loop, float delay) {
    return StartOnFree(clip, [&](AudioSourceScr& voice) { return voice.Play(clip, volume, pitch, loop, delay); });
}

Voice AudioBusScr::FadeIn(const SoundPtr& sound, float duration, bool unscaleTime) {
    return StartOnFree(sound, [&](AudioSourceScr& voice) { return voice.FadeIn(sound, duration, unscaleTime); });
}

Voice AudioBusScr::FadeIn(const ClipPtr& clip, float volume, float pitch, bool loop, float delay, float duration,
                          bool unscaleTime) {
    return StartOnFree(clip, [&](AudioSourceScr& voice) {
        return voice.FadeIn(clip, volume, pitch, loop, delay, duration, unscaleTime);
    });
}

Voice AudioBusScr::FadeTo(const SoundPtr& sound, float volume, float duration, bool unscaleTime) {
    return StartOnFree(sound,
                       [&](AudioSourceScr& voice) { return voice.FadeTo(sound, volume, duration, unscaleTime); });
}

Voice AudioBusScr::FadeTo(const ClipPtr& clip, float startVolume, float endVolume, float pitch, bool loop, float delay,
                          float duration, bool unscaleTime) {
    return StartOnFree(clip, [&](AudioSourceScr& voice) {
        return voice.FadeTo(clip, startVolume, endVolume, pitch, loop, delay, duration, unscaleTime);
    });
}

// The fade in runs first, and if it yields no voice the others play on. On a bus with one unlocked
// voice and a maximum of 1, that voice is taken over and there is no other to fade out.
Voice AudioBusScr::Cross(const SoundPtr& sound, float duration, bool unscaleTime, FadeBehaviour fadeBehaviour) {
    return FadeOutAllBut(FadeIn(sound, duration, unscaleTime), duration, unscaleTime, fadeBehaviour);
}

Voice AudioBusScr::Cross(const ClipPtr& clip, float volume, float pitch, bool loop, float delay, float duration,
                         bool unscaleTime, FadeBehaviour fadeBehaviour) {
    return FadeOutAllBut(FadeIn(clip, volume, pitch, loop, delay, duration, unscaleTime), duration, unscaleTime,
                         fadeBehaviour);
}

Voice AudioBusScr::FadeOutAllBut(Voice kept, float duration, bool unscaleTime, FadeBehaviour fadeBehaviour) {
    if (!kept) return nullptr;
    OnEach([&](AudioSourceScr& voice) {
        // Without this test the voice just started would be faded out too.
        if (kept != &voice) voice.FadeOut(duration, unscaleTime, fadeBehaviour);
    });
    return kept;
}

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
