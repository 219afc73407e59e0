/*
 * Splits a written path into two names and derives each id from its name.
 */
#include "elements/audio/AudioSoundReference.h"

#include "elements/pool/ANamedAsset.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

void AudioSoundReference::ReadJson(const Json& json, Reader&) {
    *this = std::make_from_tuple<AudioSoundReference>(SplitCatalogPath(json.AsString()));
}

// The ids read the members, not the parameters, which are already moved from. This relies on the
// names being declared before the ids.
AudioSoundReference::AudioSoundReference(std::string catalogName, std::string soundName)
    : audioSoundCatalogName(std::move(catalogName)),
      audioSoundInfoName(std::move(soundName)),
      audioSoundCatalogId(IdOfName(audioSoundCatalogName)),
      audioSoundInfoId(IdOfName(audioSoundInfoName)) {}

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
