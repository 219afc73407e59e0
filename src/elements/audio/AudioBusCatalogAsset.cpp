/*
 * Ties the stored field names of a bus and of the bus catalog to their members, and looks a bus up
 * by its place.
 */
#include "elements/audio/AudioBusCatalogAsset.h"

#include "framework/core/ExtList.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

// The stored names differ from the members for two fields: "busName" fills the inherited `name`,
// "busId" the inherited `id`.
void AudioBusInfoAsset::Describe(Type<AudioBusInfoAsset>& type) {
    type.Base<ANamedAsset>()
        .Base<AudioVoiceSettings>()
        .Field("busName", &AudioBusInfoAsset::name)
        .Field("busId", &AudioBusInfoAsset::id)
        .Field("stereoPan", &AudioBusInfoAsset::stereoPan)
        .Field("maxAudioSource", &AudioBusInfoAsset::maxAudioSource)
        .Field("preset_AudioSource", &AudioBusInfoAsset::preset_AudioSource)
        .Field("canReplace", &AudioBusInfoAsset::canReplace);
}

void AudioBusCatalogAsset::Describe(Type<AudioBusCatalogAsset>& type) {
    type.Field("audioBusInfos", &AudioBusCatalogAsset::audioBusInfos);
}

// Gives null both for a place out of range and for an empty entry.
BusInfoPtr AudioBusCatalogAsset::GetAudioBusInfo_Index(int index) const {
    return ExtList::HasIndex(audioBusInfos, index) ? audioBusInfos[index] : nullptr;
}

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
