/*
 * Gives short names to the identities, lookup keys and shared pointers of buses, sounds and sound
 * catalogs. The pointers are to const, so holders share the assets without changing them.
 */
#pragma once

#include "elements/pool/IdentityKey.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

// Declarations are enough here, since a shared pointer can name an incomplete type.
class AudioBusInfoAsset;
class AudioSoundCatalogAsset;
class AudioSoundInfoAsset;

// Being inline, its names can be used without the qualifier.
inline namespace Interface {
using IAudioBusInfoIdentity = IIdentity<AudioBusInfoAsset>;
using IAudioSoundCatalogIdentity = IIdentity<AudioSoundCatalogAsset>;
using IAudioSoundInfoIdentity = IIdentity<AudioSoundInfoAsset>;
}  // namespace Interface

// Each stands for an identity, a name or an id.
using BusKey = IdentityKey<AudioBusInfoAsset>;
using SoundCatalogKey = IdentityKey<AudioSoundCatalogAsset>;
using SoundKey = IdentityKey<AudioSoundInfoAsset>;

using BusInfoPtr = std::shared_ptr<const AudioBusInfoAsset>;
using SoundCatalogPtr = std::shared_ptr<const AudioSoundCatalogAsset>;
using SoundPtr = std::shared_ptr<const AudioSoundInfoAsset>;

class AudioBusInfoIdentity : public Identity<AudioBusInfoAsset> {
public:
    using Identity::Identity;

    const std::string& BusName() const { return Name(); }
    int BusId() const { return Id(); }
};

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
