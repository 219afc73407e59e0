#pragma once

#include <optional>

#include "elements/audio/AudioGroupType.h"
#include "framework/core/ASingleton.h"

namespace MySystem::GameElementSys::AudioSys {

using SettingSys::AudioSetting::AudioGroupType;

/// One group's setting: whether it sounds, and its linear volume, 0..1.
struct AudioGroupLevel {
    bool enable = true;
    float volume = 1;
};

/// What the sound reads of the player's settings, which a folder above keeps and connects at start-up. Until then
/// the settings never come, and the mixer keeps its own volumes.
struct AudioSettingsSource {
    using VolumeListener = void (*)(AudioGroupType group, float volume);

    /// The settings have been read.
    bool (*isReady)() = nullptr;
    /// Nothing where the settings lack the group.
    std::optional<AudioGroupLevel> (*level)(AudioGroupType group) = nullptr;
    /// The listener hears every later change of the group's volume.
    void (*listen)(AudioGroupType group, VolumeListener listener) = nullptr;
};

/// Starts the audio system, keeps the mixer at the player's volumes, and silences the game while it has no focus.
class AudioManager : public ASingleton<AudioManager> {
public:
    static void Describe(Type<AudioManager>& type);
    /// Code, not state: the same for every launch.
    static void Connect(const AudioSettingsSource& settings);
    /// It counts as initialised only once the settings have been loaded and applied.
    void Initialize() override;

    bool enableDisableAudioWhenFocus = true;

private:
    void OnFirstFrame() override { Initialize(); }
    void OnFocus(bool hasFocus) override;
    Task<> FollowSettings();

    bool isDisableAudioWhenFocus = false;
    Job followingSettings;
};

}  // namespace MySystem::GameElementSys::AudioSys
