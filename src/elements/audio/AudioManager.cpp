#include "elements/audio/AudioManager.h"

#include "elements/audio/AudioLightweightManager.h"
#include "elements/audio/AudioMixerManager.h"

namespace MySystem::GameElementSys::AudioSys {

using AudioMixerSys::AudioMixerManager;
using LightweightSys::AudioLightweightManager;

namespace {

AudioSettingsSource settings;

std::optional<AudioGroupLevel> LevelOf(AudioGroupType group) {
    return settings.level ? settings.level(group) : std::nullopt;
}

void FadeToSetting(AudioGroupType group, float volume) {
    constexpr float seconds = 0.5f;
    // The settings keep their listeners when the mixer's scene is gone.
    if (const Ref<AudioMixerManager> mixer = AudioMixerManager::Instance()) mixer->FadeTo(group, volume, seconds, true);
}

}  // namespace

void AudioManager::Describe(Type<AudioManager>& type) {
    type.Field("enableDisableAudioWhenFocus", &AudioManager::enableDisableAudioWhenFocus);
}

void AudioManager::Connect(const AudioSettingsSource& source) {
    settings = source;
}

void AudioManager::Initialize() {
    if (isInitialized || followingSettings.IsRunning()) return;
    Guarded([] {
        AudioLightweightManager::Instance()->Initialize();
        // Otherwise the first request for each sound would only load it.
        AudioLightweightManager::Instance()->LoadAllSoundAssets();
    });
    Guarded([] { AudioMixerManager::Instance()->Initialize(); });
    followingSettings = Start(FollowSettings());
}

Task<> AudioManager::FollowSettings() {
    co_await Until([] { return settings.isReady && settings.isReady(); });
    for (const Enumerator& enumerator : Enumerators<AudioGroupType>()) {
        const AudioGroupType group{enumerator.value};
        const auto setting = LevelOf(group);
        if (!setting || group == AudioGroupType::VoiceIn) continue;
        AudioMixerManager::Instance()->Set_Volume(group, setting->volume);
        settings.listen(group, FadeToSetting);
    }
    isInitialized = true;
}

void AudioManager::OnFocus(bool hasFocus) {
    // A silence that is in force is undone even if the setting has been switched off since.
    if (!isInitialized || !(enableDisableAudioWhenFocus || isDisableAudioWhenFocus)) return;
    isDisableAudioWhenFocus = !hasFocus;
    AudioMixerManager& mixer = *AudioMixerManager::Instance();
    if (!hasFocus) {
        AudioLightweightManager::Instance()->Pause_AllBus();
        mixer.StopFade(AudioGroupType::Master);
        mixer.Mute_Volume(AudioGroupType::Master);
        return;
    }
    // The buses play on under a Master that is switched off, which stays silent until the player switches it on.
    AudioLightweightManager::Instance()->Resume_AllBus();
    const auto master = LevelOf(AudioGroupType::Master);
    if (!master || !master->enable) return;
    // As many seconds as the volume, so that it rises at the same pace whatever the volume. They are real ones, or a
    // game that comes back under its pause menu would stay silent.
    mixer.Fade(AudioGroupType::Master, 0, master->volume, master->volume, true);
}

}  // namespace MySystem::GameElementSys::AudioSys
