#pragma once

#include <optional>

#include "elements/audio/AudioGroupType.h"
#include "framework/data/IData.h"

namespace MySystem::SettingSys::AudioSetting {

enum class AudioQuality { Default, Low, Medium, High };

struct AudioGroupSettingData {
    static void Describe(Type<AudioGroupSettingData>& type);

    AudioGroupType audioGroupType = AudioGroupType::Master;
    bool enable = true;
    /// Linear, 0..1.
    float volume = 1;
};

class AudioSettingData : public IData {
public:
    static void Describe(Type<AudioSettingData>& type);
    static Ref<AudioSettingData> Instance();

    void Initialize() override;
    /// Nothing when the record is not initialised or lacks the group.
    std::optional<AudioGroupSettingData> GetAudioGroupSettingData(AudioGroupType group) const;

    AudioQuality audioQuality = AudioQuality::Default;
    /// Change a volume through `AudioSettingManager`, which tells the listeners.
    OrderedMap<AudioGroupType, AudioGroupSettingData> audioGroupSettingDatas;
};

}  // namespace MySystem::SettingSys::AudioSetting
