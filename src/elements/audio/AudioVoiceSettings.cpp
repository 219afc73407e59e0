/*
 * Copies voice settings onto an `AudioSource` in four separate steps. Each step writes only its
 * own properties, so a caller can take one group from here and another from elsewhere, in any
 * order. `Describe` registers the fields by name, and the defaults in the struct hold for what is
 * not set.
 */
#include "elements/audio/AudioVoiceSettings.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

void AudioVoiceSettings::Describe(Type<AudioVoiceSettings>& type) {
    type.Field("audioMixerGroup", &AudioVoiceSettings::audioMixerGroup)
        .Field("byPassEffects", &AudioVoiceSettings::byPassEffects)
        .Field("byPassListenerEffects", &AudioVoiceSettings::byPassListenerEffects)
        .Field("byPassReverbZones", &AudioVoiceSettings::byPassReverbZones)
        .Field("spatialBlend", &AudioVoiceSettings::spatialBlend)
        .Field("reverbZoneMix", &AudioVoiceSettings::reverbZoneMix)
        .Field("dopplerLevel", &AudioVoiceSettings::dopplerLevel)
        .Field("spread", &AudioVoiceSettings::spread)
        .Field("audioRolloffMode", &AudioVoiceSettings::audioRolloffMode)
        .Field("minDistance", &AudioVoiceSettings::minDistance)
        .Field("maxDistance", &AudioVoiceSettings::maxDistance);
}

void AudioVoiceSettings::ApplyOutput(AudioSource& source) const {
    // An empty group is assigned too, so a source that is used again does not keep its former one.
    source.outputGroup = audioMixerGroup;
}

void AudioVoiceSettings::ApplyByPass(AudioSource& source) const {
    source.bypassEffects = byPassEffects;
    source.bypassListenerEffects = byPassListenerEffects;
    source.bypassReverbZones = byPassReverbZones;
}

void AudioVoiceSettings::ApplyMode(AudioSource& source) const {
    // `Describe` registers no pan, so this writes 0 over the source's own value unless other code
    // has set `stereoPan`.
    source.stereoPan = stereoPan;
    source.spatialBlend = spatialBlend;
    source.reverbZoneMix = reverbZoneMix;
}

void AudioVoiceSettings::Apply3D(AudioSource& source) const {
    source.dopplerLevel = dopplerLevel;
    source.spread = spread;
    source.rolloffMode = audioRolloffMode;
    source.minDistance = minDistance;
    source.maxDistance = maxDistance;
}

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
