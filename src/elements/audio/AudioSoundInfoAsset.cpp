/*
 * Registers the fields of a sound, its own and those of its two bases, under the names by which
 * the type description knows them.
 */
#include "elements/audio/AudioSoundInfoAsset.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

void AudioSoundInfoAsset::Describe(Type<AudioSoundInfoAsset>& type) {
    // The registered names are independent of the members' names: the inherited name and id appear
    // as soundName and soundId, and stereoPan as panStereo. Renaming a member therefore leaves its
    // registered name intact. Fixed values and ranges are both registered, whichever of them the
    // randomize flags put to use.
    type.Base<ANamedAsset>()
        .Base<AudioVoiceSettings>()
        .Field("audioBusInfoIdentity", &AudioSoundInfoAsset::audioBusInfoIdentity)
        .Field("soundName", &AudioSoundInfoAsset::name)
        .Field("soundId", &AudioSoundInfoAsset::id)
        .Field("randomizeClip", &AudioSoundInfoAsset::randomizeClip)
        .Field("audioClip", &AudioSoundInfoAsset::audioClip)
        .Field("audioClips", &AudioSoundInfoAsset::audioClips)
        .Field("loop", &AudioSoundInfoAsset::loop)
        .Field("randomizeVolume", &AudioSoundInfoAsset::randomizeVolume)
        .Field("volumeRange", &AudioSoundInfoAsset::volumeRange)
        .Field("volume", &AudioSoundInfoAsset::volume)
        .Field("randomizePitch", &AudioSoundInfoAsset::randomizePitch)
        .Field("pitchRange", &AudioSoundInfoAsset::pitchRange)
        .Field("pitch", &AudioSoundInfoAsset::pitch)
        .Field("randomizeDelay", &AudioSoundInfoAsset::randomizeDelay)
        .Field("delayRange", &AudioSoundInfoAsset::delayRange)
        .Field("delay", &AudioSoundInfoAsset::delay)
        .Field("overrideOutput", &AudioSoundInfoAsset::overrideOutput)
        .Field("overrideByPass", &AudioSoundInfoAsset::overrideByPass)
        .Field("overrideMode", &AudioSoundInfoAsset::overrideMode)
        .Field("panStereo", &AudioSoundInfoAsset::stereoPan)
        .Field("override3D", &AudioSoundInfoAsset::override3D);
}

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
