#pragma once

#include <vector>

#include "elements/audio/AudioIdentities.h"
#include "elements/audio/AudioVoiceSettings.h"
#include "elements/pool/ANamedAsset.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

class AudioBusInfoAsset : public ANamedAsset<AudioBusInfoAsset>, public AudioVoiceSettings {
public:
    static constexpr std::string_view typeSuffix = " AudioBusInfo";
    static void Describe(Type<AudioBusInfoAsset>& type);

    const std::string& BusName() const { return name; }
    int BusId() const { return id; }

    /// No voice is made on demand beyond this many.
    int maxAudioSource = 1;
    /// Voices made with the bus, even beyond the maximum.
    int preset_AudioSource = 0;
    /// Whether a sound that finds the bus full takes over the oldest voice that is not locked.
    bool canReplace = true;
};

class AudioBusCatalogAsset {
public:
    static void Describe(Type<AudioBusCatalogAsset>& type);

    /// Entries may be empty.
    const std::vector<BusInfoPtr>& AudioBusInfos() const { return audioBusInfos; }
    BusInfoPtr GetAudioBusInfo(BusKey bus) const { return bus.FindIn(audioBusInfos); }
    BusInfoPtr GetAudioBusInfo_Index(int index) const;
    int GetLength_AudioBusInfos() const { return std::ssize(audioBusInfos); }

private:
    std::vector<BusInfoPtr> audioBusInfos;
};

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
