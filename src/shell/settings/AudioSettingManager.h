#pragma once

#include <functional>
#include <map>

#include "engine/audio/AudioOutput.h"
#include "framework/data/AIngredientDataManager.h"
#include "shell/settings/AudioSettingData.h"

namespace MySystem::SettingSys::AudioSetting {

/// The preset of one `AudioQuality`.
struct AudioConfiguration {
    static void Describe(Type<AudioConfiguration>& type);

    SpeakerMode speakerMode = SpeakerMode::Stereo;
    /// Multiplies the device's own buffer length.
    float dspBufferSize_Gain = 1;
    /// Always the device's own.
    int sampleRate = 0;
    int numRealVoices = 32, numVirtualVoices = 32;
};

/// Keeps the volume of each audio group, and tells those who listen to a group when it changes.
class AudioSettingManager : public AIngredientDataManager<AudioSettingManager, AudioSettingData> {
public:
    using VolumeListener = std::function<void(AudioGroupType, float volume)>;

    static void Describe(Type<AudioSettingManager>& type);

    static Event<>& OnChangeQuality();
    /// Ignored until the manager is initialised. A listener is never removed.
    static void RegisterChangeAudioGroupVolumeCallback(AudioGroupType group, VolumeListener listener);

    void CheckData() override;
    void FinishData() override;

    /// Clamps the volume to 0..1. It reaches the file at the next save.
    void ChangeAudioGroupVolume(AudioGroupType group, float volume);
    /// Does nothing until the manager is initialised, so no preset is applied at a launch.
    void UpdateQuality();
    /// What the record's quality asks of the device.
    AudioOutputConfiguration WantedConfiguration() const;
    /// Takes what the device runs with now as the default.
    void OnInspectorGUI_Default_AudioConfiguaration() { default_AudioConfiguration = AudioOutput::Configuration(); }

private:
    void LateAwake() override;
    std::shared_ptr<AudioSettingData> ReferenceData() const override;
    void SetReferenceData(std::shared_ptr<AudioSettingData> record) override;
    void NotifyVolume(AudioGroupType group);

    AudioConfiguration low_audioConfiguration, medium_audioConfiguration, high_audioConfiguration;

    AudioOutputConfiguration default_AudioConfiguration;
    std::map<AudioGroupType, Event<AudioGroupType, float>> onChangeAudioVolumes;
};

}  // namespace MySystem::SettingSys::AudioSetting
