#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "framework/core/Prelude.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

using ClipPtr = std::shared_ptr<AudioClip>;

/// What a bus gives its voices, in four groups that a sound may each replace as a whole. `AudioSource` explains them.
struct AudioVoiceSettings {
    /// Without the pan, which buses and sounds call by different names.
    static void Describe(Type<AudioVoiceSettings>& type);

    void ApplyOutput(AudioSource& source) const;
    void ApplyByPass(AudioSource& source) const;
    void ApplyMode(AudioSource& source) const;
    void Apply3D(AudioSource& source) const;

    std::shared_ptr<AudioMixerGroup> audioMixerGroup;

    bool byPassEffects = false, byPassListenerEffects = false, byPassReverbZones = false;

    float stereoPan = 0, spatialBlend = 0, reverbZoneMix = 1;

    float dopplerLevel = 1, spread = 1;
    AudioRolloffMode audioRolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1, maxDistance = 500;
};

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
