/*
 * Resets the audio record and looks up a group's setting in it. The record starts with no groups,
 * and `AudioSettingManager::CheckData` adds them.
 */
#include "shell/settings/AudioSettingData.h"

#include "shell/settings/AudioSettingManager.h"

namespace MySystem::SettingSys::AudioSetting {

void AudioGroupSettingData::Describe(Type<AudioGroupSettingData>& type) {
    type.Field("AudioGroupType", &AudioGroupSettingData::audioGroupType)
        .Field("Enable", &AudioGroupSettingData::enable)
        .Field("Volume", &AudioGroupSettingData::volume);
}

void AudioSettingData::Describe(Type<AudioSettingData>& type) {
    type.Base<IData>()
        .Field("AudioQuality", &AudioSettingData::audioQuality)
        .Field("AudioGroupSettingDatas", &AudioSettingData::audioGroupSettingDatas);
}

Ref<AudioSettingData> AudioSettingData::Instance() {
    return DataOf<AudioSettingManager>();
}

void AudioSettingData::Initialize() {
    audioQuality = AudioQuality::Default;
    audioGroupSettingDatas.clear();
    IData::Initialize();
}

// Returns a copy, so a caller cannot change the record through it and skip the listeners. The
// result of `Find` is tested before it is read, because a missing group gives null.
std::optional<AudioGroupSettingData> AudioSettingData::GetAudioGroupSettingData(AudioGroupType group) const {
    const AudioGroupSettingData* setting = audioGroupSettingDatas.Find(group);
    return isInitialized && setting ? std::optional(*setting) : std::nullopt;
}

}  // namespace MySystem::SettingSys::AudioSetting
