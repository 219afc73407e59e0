#pragma once

#include <map>

#include "elements/audio/AudioGroupType.h"
#include "engine/audio/AudioMixer.h"
#include "framework/core/ASingleton.h"

namespace MySystem::GameElementSys::AudioSys::AudioMixerSys {

using SettingSys::AudioSetting::AudioGroupType;

/// Drives the mixer's parameter "<group>_Volume" for each group of the settings. Volumes are linear, 0..1.
class AudioMixerManager : public ASingleton<AudioMixerManager> {
public:
    static void Describe(Type<AudioMixerManager>& type);
    /// Without a mixer this logs an error, and the volumes then all stay full.
    void Initialize() override;

    /// A running fade goes on.
    void Set_Volume(AudioGroupType group, float volume);
    void Mute_Volume(AudioGroupType group) { Set_Volume(group, 0); }
    float Get_Volume(AudioGroupType group) const;
    /// Back to the mixer's own value.
    void Clear_Volume(AudioGroupType group);

    // A fade replaces the group's running one. One without a duration changes nothing.

    void Fade(AudioGroupType group, float from, float to, float duration, bool unscaleTime);
    void FadeTo(AudioGroupType group, float volume, float duration, bool unscaleTime) {
        Fade(group, Get_Volume(group), volume, duration, unscaleTime);
    }
    void FadeIn(AudioGroupType group, float duration, bool unscaleTime) { Fade(group, 0, 1, duration, unscaleTime); }
    void FadeOut(AudioGroupType group, float duration, bool unscaleTime) { FadeTo(group, 0, duration, unscaleTime); }
    void StopFade(AudioGroupType group) { ieFades[group].Cancel(); }

private:
    std::shared_ptr<AudioMixer> audioMixer;
    std::map<AudioGroupType, Job> ieFades;
};

}  // namespace MySystem::GameElementSys::AudioSys::AudioMixerSys
