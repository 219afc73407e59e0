/*
 * Starts sounds through the `AudioLightweightManager` and then moves the voice to where the sound
 * belongs. The components differ in what triggers them and in where the position comes from.
 */
#include "elements/audio/SoundPlayers.h"

#include "elements/audio/AudioLightweightManager.h"
#include "engine/ui/UiButton.h"

namespace MySystem::GameElementSys::AudioSys {

using namespace LightweightSys;

namespace {

void PlayAt(const AudioSoundReference& sound, Vec3 position) {
    const Ref<AudioLightweightManager> manager = AudioLightweightManager::Instance();
    // The voice exists only once `Play` has returned it, so the position follows. Without a
    // manager or a voice nothing happens.
    if (const Ref<AudioSourceScr> voice = manager ? manager->Play(sound) : nullptr)
        voice->Owner().SetPosition(position);
}

}  // namespace

void SoundPlayer::Describe(Type<SoundPlayer>& type) {
    type.Field("sound", &SoundPlayer::sound)
        .Field("playOnEnable", &SoundPlayer::playOnEnable)
        .Method("Play", &SoundPlayer::Play);
}

void SoundPlayer::Play() {
    PlayAt(sound, Owner().Position());
}

void SoundPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void ButtonClickSound::OnEnable() {
    // This replaces the base's `OnEnable`, so `playOnEnable` has no effect here.
    UiButton::OnAnyClick().Add(this, &SoundPlayer::Play);
}

void ButtonClickSound::OnDisable() {
    // Undoes the `Add` of `OnEnable`; a disabled object hears no clicks.
    UiButton::OnAnyClick().Remove(this);
}

void SoundFeedback::Describe(Type<SoundFeedback>& type) {
    type.Base<Feedback>().Field("sound", &SoundFeedback::sound);
}

void SoundFeedback::Play(const FeedbackCue& cue) {
    PlayAt(sound, cue.Place());
}

}  // namespace MySystem::GameElementSys::AudioSys
