#pragma once

#include <variant>

#include "elements/audio/AudioBusScr.h"
#include "elements/audio/AudioSoundCatalogAsset.h"
#include "elements/audio/AudioSoundReference.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

class AudioLightweightManager;

/// Any way of naming a sound: itself, a reference, or `{catalog, sound}`. There the catalog is an asset, registered or
/// not, or the identity of a registered one; the sound is an identity, a name or an id. Only ever an argument.
class SoundSelector {
public:
    template <std::convertible_to<SoundPtr> Pointer>
    SoundSelector(Pointer sound) : sound(std::move(sound)) {}
    SoundSelector(const AudioSoundReference& reference)
        : catalogKey(reference.audioSoundCatalogId), soundKey(reference.audioSoundInfoId) {}
    SoundSelector(const IAudioSoundCatalogIdentity& catalog, SoundKey sound) : catalogKey(catalog), soundKey(sound) {}
    SoundSelector(const SoundCatalogPtr& catalog, SoundKey key)
        : sound(catalog ? catalog->GetAudioSoundInfo(key) : nullptr) {}

private:
    friend class AudioLightweightManager;

    SoundPtr sound;
    SoundCatalogKey catalogKey = nullptr;
    SoundKey soundKey = nullptr;
};

/// Any way of naming a bus: itself, an identity, a name or an id. Only ever an argument.
class BusSelector {
public:
    template <class Name>
        requires std::convertible_to<const Name&, BusKey>
    BusSelector(const Name& name) : key(name) {}
    BusSelector(Ref<AudioBusScr> bus) : bus(bus) {}
    BusSelector(AudioBusScr& bus) : bus(bus) {}

private:
    friend class AudioLightweightManager;

    Ref<AudioBusScr> bus;
    BusKey key = nullptr;
};

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
