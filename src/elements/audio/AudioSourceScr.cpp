/*
 * Runs one voice from the start of a sound to its release. A play call sets up the source, starts
 * it, tells the bus and launches IEPlaying, which waits for the end and calls Stop. A second job,
 * ieFade, moves the source's volume and may finish by pausing or stopping the voice. Both jobs
 * share the state flags with the public calls, and Silence cancels both. Initialize has to come
 * first, since the other calls use the source and the bus that it sets.
 */
#include "elements/audio/AudioSourceScr.h"

#include "elements/audio/AudioLightweightManager.h"
#include "elements/audio/AudioUtilities.h"
#include "engine/audio/AudioListener.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

void AudioSourceScr::Initialize(int number, AudioBusScr& bus) {
    index = number;
    audioBusScr = bus;
    Owner().SetName(fmt::format("Audio Source {:02}", index));
    audioSource = Owner().Require<AudioSource>();
    // GetAudioSource sets all four override flags, so the Release below copies every group of the
    // bus's settings to the source. The bus must be assigned by then.
    GetAudioSource().SetEnabled(false);
    Release(false);
}

AudioSource& AudioSourceScr::GetAudioSource() {
    // The caller may change anything on the source, so every group counts as different from the
    // bus until the next setup.
    isOverrideOutput = isOverrideByPass = isOverrideMode = isOverride3D = true;
    return *audioSource;
}

void AudioSourceScr::OnUsing() {
    if (audioBusScr) audioBusScr->AudioSourceScr_OnUsing(*this);
}

void AudioSourceScr::OnFree() {
    if (audioBusScr) audioBusScr->AudioSourceScr_OnFree(*this);
}

bool AudioSourceScr::Play(const SoundPtr& sound) {
    // Refused before anything is touched, so the current sound and its fade go on.
    if (!AudioLightweightManager::CanPlayAudioClip(sound)) return false;
    Setup_AudioSource(sound.get());

    RandomGenerator& chance = AudioUtilities::Chance();
    const std::span<const ClipPtr> clips = sound->Clips();
    const ClipPtr& clip = clips[chance.Range(0, int(clips.size()))];
    const float volume =
        sound->randomizeVolume ? chance.Range(sound->volumeRange.x, sound->volumeRange.y) : sound->volume;
    const float pitch = sound->randomizePitch ? chance.Range(sound->pitchRange.x, sound->pitchRange.y) : sound->pitch;
    const float delay = sound->randomizeDelay ? chance.Range(sound->delayRange.x, sound->delayRange.y) : sound->delay;
    PlayAudioSource(clip, volume, pitch, sound->loop, delay);
    audioSoundInfoIdentity = sound;
    return true;
}

bool AudioSourceScr::Play(const ClipPtr& clip, float volume, float pitch, bool loop, float delay) {
    if (!AudioLightweightManager::CanPlayAudioClip(clip)) return false;
    Initialize_AudioSource();
    PlayAudioSource(clip, volume, pitch, loop, delay);
    // Otherwise IsUsedClip would still match the sound that played before this bare clip.
    audioSoundInfoIdentity = nullptr;
    return true;
}

bool AudioSourceScr::FadeIn(const SoundPtr& sound, float duration, bool unscaleTime) {
    return Play(sound) && FadeIn(duration, unscaleTime);
}

bool AudioSourceScr::FadeIn(const ClipPtr& clip, float volume, float pitch, bool loop, float delay, float duration,
                            bool unscaleTime) {
    return Play(clip, volume, pitch, loop, delay) && FadeIn(duration, unscaleTime);
}

bool AudioSourceScr::FadeTo(const SoundPtr& sound, float volume, float duration, bool unscaleTime) {
    // The fade begins at the volume that the sound has just started with. A refused sound starts
    // no fade.
    return Play(sound) && FadeTo(volume, duration, unscaleTime);
}

bool AudioSourceScr::FadeTo(const ClipPtr& clip, float startVolume, float endVolume, float pitch, bool loop,
                            float delay, float duration, bool unscaleTime) {
    return Play(clip, startVolume, pitch, loop, delay) && FadeTo(endVolume, duration, unscaleTime);
}

void AudioSourceScr::Setup_AudioSource(const AudioSoundInfoAsset* sound) {
    // Handles one group of settings. After a sound that overrides 3D, the next one without the
    // flag gets the bus's 3D values back, and the one after that finds nothing to restore. A null
    // sound overrides nothing, which returns the source to the bus's values.
    const auto setUp = [&](bool& isOverridden, bool AudioSoundInfoAsset::*overrides, auto apply) {
        const bool wasOverridden = std::exchange(isOverridden, sound && sound->*overrides);
        if (isOverridden) {
            (sound->*apply)(*audioSource);
        } else if (wasOverridden) {
            (*audioBusScr->AudioBusInfo().*apply)(*audioSource);
        }
    };
    setUp(isOverrideOutput, &AudioSoundInfoAsset::overrideOutput, &AudioVoiceSettings::ApplyOutput);
    setUp(isOverrideByPass, &AudioSoundInfoAsset::overrideByPass, &AudioVoiceSettings::ApplyByPass);
    setUp(isOverrideMode, &AudioSoundInfoAsset::overrideMode, &AudioVoiceSettings::ApplyMode);
    setUp(isOverride3D, &AudioSoundInfoAsset::override3D, &AudioVoiceSettings::Apply3D);
    ease = Ease::Linear;
    easeCurve = {};
}

void AudioSourceScr::PlayAudioSource(ClipPtr clip, float volume, float pitch, bool loop, float delay) {
    // The fade of a sound that is being replaced would silence or stop the new one.
    StopFade();
    audioSource->clip = std::move(clip);
    audioSource->loop = loop;
    // Remembered because a fade changes the source's own volume, and FadeIn needs the original as
    // its target.
    audioSource->volume = fade_DefaultVolume = volume;
    audioSource->pitch = pitch;
    audioSource->SetEnabled(true);
    audioSource->Play(delay);

    isFree = isPausing = false;
    isPlaying = true;
    // The bus hears this at every start, even if the voice was already in use.
    OnUsing();
    // The job that watched the replaced sound must not go on to watch this one.
    iePlaying.Cancel();
    iePlaying = Start(IEPlaying());
}

Task<> AudioSourceScr::IEPlaying() {
    // Without this wait, a source that has not started yet would look like one that has finished.
    // It also ends if the voice is paused or stopped, or the source is gone.
    co_await Until([this] { return !isPlaying || !audioSource || audioSource->IsPlaying(); });
    // A source also falls quiet while the voice or the whole listener is paused, and neither
    // counts as the end of the sound.
    co_await Until([this] { return isFree || !(isPausing || IsSourcePlaying() || AudioListener::IsPaused()); });
    if (audioSource && HoldsSound()) Stop();
}

bool AudioSourceScr::FadeIn(float duration, bool unscaleTime) {
    if (isFree) return false;
    // A sound started at 0.8 drops to 0 here and climbs back to 0.8, kept in fade_DefaultVolume.
    audioSource->volume = 0;
    return Fade(fade_DefaultVolume, duration, unscaleTime, FadeBehaviour::None);
}

bool AudioSourceScr::FadeTo(float volume, float duration, bool unscaleTime) {
    return Fade(volume, duration, unscaleTime, FadeBehaviour::None);
}

bool AudioSourceScr::FadeOut(float duration, bool unscaleTime, FadeBehaviour fadeBehaviour) {
    return Fade(0, duration, unscaleTime, fadeBehaviour);
}

void AudioSourceScr::SetEase(const Curve& curve) {
    // An empty curve is ignored, and the easing in force stays.
    if (curve.Keys().empty()) return;
    easeCurve = curve;
    ease.reset();
}

bool AudioSourceScr::Fade(float targetVolume, float duration, bool unscaleTime, FadeBehaviour fadeBehaviour) {
    if (isFree) return false;
    // The old job reads the same start and target fields, so it has to end before they change.
    StopFade();
    // Starting from the present volume lets a fade take over from another halfway without a jump.
    fade_StartVolume = audioSource->volume;
    fade_TargetVolume = targetVolume;
    ieFade = Start(IEFade(duration, unscaleTime, fadeBehaviour));
    return true;
}

Task<> AudioSourceScr::IEFade(float duration, bool unscaleTime, FadeBehaviour fadeBehaviour) {
    co_await AudioUtilities::FadeSteps(duration, unscaleTime, [this](float progress) {
        // Looked up at every step, which is how a new easing reaches a fade that is already
        // running.
        const float eased = ease ? Eased(*ease, progress) : easeCurve.Evaluate(progress);
        audioSource->volume = std::lerp(fade_StartVolume, fade_TargetVolume, eased);
    });
    // A cancelled fade does not get here, so it neither pauses nor stops the voice.
    FadeBehaviourProgress(fadeBehaviour);
}

void AudioSourceScr::FadeBehaviourProgress(FadeBehaviour fadeBehaviour) {
    if (fadeBehaviour == FadeBehaviour::Pause) Pause();
    if (fadeBehaviour == FadeBehaviour::Stop) Stop();
}

bool AudioSourceScr::Pause() {
    if (!isPlaying) return false;
    // At most one of the two flags is set, so the swap moves the voice from playing to paused. A
    // running fade is not cancelled.
    std::swap(isPlaying, isPausing);
    audioSource->Pause();
    return true;
}

bool AudioSourceScr::Resume() {
    if (!isPausing) return false;
    std::swap(isPlaying, isPausing);
    audioSource->Unpause();
    return true;
}

// Drops the sound and both jobs but leaves isFree and isLock alone: the caller decides what
// becomes of the voice.
void AudioSourceScr::Silence() {
    if (HoldsSound()) {
        audioSource->clip = nullptr;
        audioSource->SetEnabled(false);
    }
    isPlaying = isPausing = false;
    iePlaying.Cancel();
    StopFade();
}

void AudioSourceScr::Stop() {
    if (isFree) return;
    Silence();
    // A locked voice stays reserved: silent, not free, and the bus is not told.
    if (isLock) return;
    isFree = true;
    audioSource->SetEnabled(false);
    OnFree();
}

void AudioSourceScr::Lock() {
    if (std::exchange(isLock, true)) return;
    isFree = false;
    // A voice that holds a sound reported its use when the sound started.
    if (!HoldsSound()) OnUsing();
}

void AudioSourceScr::Unlock() {
    // A voice that still sounds is not freed here. With the lock gone, the Stop at the end of its
    // sound does that.
    if (!std::exchange(isLock, false) || HoldsSound() || IsSourcePlaying()) return;
    isFree = true;
    OnFree();
}

void AudioSourceScr::Release(bool callback) {
    Silence();
    isLock = false;
    // A voice that was free already is not reported to the bus a second time.
    const bool wasFree = std::exchange(isFree, true);
    Initialize_AudioSource();
    if (!wasFree && callback) OnFree();
}

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
