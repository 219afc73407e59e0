#pragma once

#include <span>
#include <vector>

#include "elements/audio/AudioIdentities.h"
#include "elements/audio/AudioVoiceSettings.h"
#include "elements/pool/ANamedAsset.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

/// One sound. Its voice settings count only in the groups whose `override...` flag is set.
class AudioSoundInfoAsset : public ANamedAsset<AudioSoundInfoAsset>, public AudioVoiceSettings {
public:
    static constexpr std::string_view typeSuffix = " AudioSoundInfo";
    static void Describe(Type<AudioSoundInfoAsset>& type);

    const std::string& SoundName() const { return name; }
    void SetSoundName(std::string value) { Rename(std::move(value)); }
    int SoundId() const { return id; }

    /// Those from which a play picks one.
    std::span<const ClipPtr> Clips() const { return randomizeClip ? std::span(audioClips) : std::span(&audioClip, 1); }

    AudioBusInfoIdentity audioBusInfoIdentity;

    bool randomizeClip = false;
    ClipPtr audioClip;
    std::vector<ClipPtr> audioClips;
    bool loop = false;

    // With its flag set, each play draws the value from the range instead. The delay is in seconds.
    bool randomizeVolume = false, randomizePitch = false, randomizeDelay = false;
    Vec2 volumeRange{0, 1}, pitchRange{0, 1}, delayRange{0, 1};
    float volume = 1, pitch = 1, delay = 0;

    bool overrideOutput = false, overrideByPass = false, overrideMode = false, override3D = false;
};

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
