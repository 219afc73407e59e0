/*
 * Applies the audio record to the output device and passes group volumes to listeners. The record
 * itself lives inside `SettingData`, so that one must be loaded before this manager touches its
 * own. `CheckData` completes the record, `FinishData` then sends the stored volumes out, and later
 * changes go through `ChangeAudioGroupVolume`, which writes the record first and notifies after.
 * Quality takes a separate path: a preset is merged with the device's own configuration, and the
 * result resets the output.
 */
#include "shell/settings/AudioSettingManager.h"

#include "framework/core/ExtString.h"
#include "shell/settings/SettingData.h"

namespace MySystem::SettingSys::AudioSetting {

void AudioConfiguration::Describe(Type<AudioConfiguration>& type) {
    type.Field("speakerMode", &AudioConfiguration::speakerMode)
        .Field("dspBufferSize_Gain", &AudioConfiguration::dspBufferSize_Gain)
        .Field("numRealVoices", &AudioConfiguration::numRealVoices)
        .Field("numVirtualVoices", &AudioConfiguration::numVirtualVoices);
}

void AudioSettingManager::Describe(Type<AudioSettingManager>& type) {
    type.Field("low_audioConfiguration", &AudioSettingManager::low_audioConfiguration)
        .Field("medium_audioConfiguration", &AudioSettingManager::medium_audioConfiguration)
        .Field("high_audioConfiguration", &AudioSettingManager::high_audioConfiguration);
}

Event<>& AudioSettingManager::OnChangeQuality() {
    // A type local to this function cannot be named elsewhere, so this event is not mixed up with
    // another `Event<>`.
    struct Notice : Event<> {};
    return AppLocal<Notice>();
}

void AudioSettingManager::LateAwake() {
    // Must come before the loop, which copies the sample rate it reads here into the presets. That
    // rate is not among the described fields.
    OnInspectorGUI_Default_AudioConfiguaration();
    for (AudioConfiguration* preset : {&low_audioConfiguration, &medium_audioConfiguration, &high_audioConfiguration}) {
        preset->sampleRate = default_AudioConfiguration.sampleRate;
    }
    AudioOutput::OnConfigurationChanged().Add(this, [](bool isOtherDevice) {
        Log::Info("AudioSettings_OnAudioConfigurationChanged: {}", ExtString::ToText(isOtherDevice));
    });
}

std::shared_ptr<AudioSettingData> AudioSettingManager::ReferenceData() const {
    return SettingData::Instance()->audioSettingData;
}

void AudioSettingManager::SetReferenceData(std::shared_ptr<AudioSettingData> record) {
    SettingData::Instance()->audioSettingData = std::move(record);
}

void AudioSettingManager::CheckData() {
    AIngredientDataManager::CheckData();
    for (const Enumerator& enumerator : Enumerators<AudioGroupType>()) {
        const AudioGroupType group{enumerator.value};
        // Gives a group that the record lacks a default entry, enabled at volume 1, so that
        // `ChangeAudioGroupVolume` finds it. The base check runs first because this line already
        // writes through `Data()`.
        Data()->audioGroupSettingDatas.TryAdd(group, {.audioGroupType = group});
    }
}

void AudioSettingManager::FinishData() {
    UpdateQuality();
    // Only groups with a registered listener have an entry here, so the others are not visited.
    for (const auto& entry : onChangeAudioVolumes) NotifyVolume(entry.first);
}

void AudioSettingManager::RegisterChangeAudioGroupVolumeCallback(AudioGroupType group, VolumeListener listener) {
    const Ref<AudioSettingManager> manager = Instance();
    if (manager && manager->isInitialized && listener) manager->onChangeAudioVolumes[group].Add(std::move(listener));
}

void AudioSettingManager::ChangeAudioGroupVolume(AudioGroupType group, float volume) {
    AudioGroupSettingData* setting = isInitialized ? Data()->audioGroupSettingDatas.Find(group) : nullptr;
    if (!setting) return;
    // The switch follows from the volume: 1.4 is stored as enabled at 1, and -0.2 as disabled at
    // 0. A NaN fails the comparison and is stored as 0 too.
    setting->enable = volume > 0;
    setting->volume = setting->enable ? std::min(volume, 1.0f) : 0;
    NotifyVolume(group);
}

void AudioSettingManager::NotifyVolume(AudioGroupType group) {
    // Works on a copy, so the volume passed on stays the same even if a listener changes the
    // record during the call.
    const std::optional<AudioGroupSettingData> setting = Data()->GetAudioGroupSettingData(group);
    if (setting) Guarded<EngineError>([&] { onChangeAudioVolumes[group].RaiseUnguarded(group, setting->volume); });
}

AudioOutputConfiguration AudioSettingManager::WantedConfiguration() const {
    const AudioQuality quality = Data()->audioQuality;
    const AudioConfiguration* preset = quality == AudioQuality::Low      ? &low_audioConfiguration
                                       : quality == AudioQuality::Medium ? &medium_audioConfiguration
                                       : quality == AudioQuality::High   ? &high_audioConfiguration
                                                                         : nullptr;
    // Starts from the device's configuration, so `Default` quality, which has no preset, keeps
    // those values apart from the limits below.
    AudioOutputConfiguration wanted = default_AudioConfiguration;
    if (preset) {
        wanted.speakerMode = preset->speakerMode;
        // The gain scales the device's length and the cast drops the fraction: 1024 at a gain of
        // 0.3 gives 307. At 0.01 it gives 10, which the clamp below raises to 32.
        wanted.dspBufferSize = static_cast<int>(preset->dspBufferSize_Gain * static_cast<float>(wanted.dspBufferSize));
        wanted.sampleRate = preset->sampleRate;
        wanted.numRealVoices = preset->numRealVoices;
    }
    wanted.dspBufferSize = std::clamp(wanted.dspBufferSize, 32, 8192);
    wanted.numVirtualVoices = wanted.numRealVoices = std::clamp(wanted.numRealVoices, 1, 256);
    return wanted;
}

void AudioSettingManager::UpdateQuality() {
    if (!isInitialized) return;
    // `Default` leaves the output as it is, without a reset. The listeners are told in either
    // case, and also when the reset reports failure, since its result is only logged.
    if (Data()->audioQuality != AudioQuality::Default) {
        const bool wasReset = AudioOutput::Reset(WantedConfiguration());
        Log::Info("AudioSettingManager:\nUpdateQuality: {}", ExtString::ToText(wasReset));
    }
    Guarded<EngineError>([] { OnChangeQuality().RaiseUnguarded(); });
}

}  // namespace MySystem::SettingSys::AudioSetting
