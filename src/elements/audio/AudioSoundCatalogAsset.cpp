/*
 * Looks up sounds in the catalog's own list and hands everything else to the lightweight manager.
 * Playing takes two steps: a key or a list is first narrowed to one entry, wrapped in a Variant,
 * and the static overloads then pass that entry's pointer to the manager. No state changes here,
 * since the list is only read.
 */
#include "elements/audio/AudioSoundCatalogAsset.h"

#include "elements/audio/AudioLightweightManager.h"
#include "elements/audio/AudioUtilities.h"
#include "framework/core/ExtList.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

using Manager = AudioLightweightManager;

void AudioSoundCatalogAsset::Describe(Type<AudioSoundCatalogAsset>& type) {
    type.Base<ANamedAsset>()
        .Field("catalogName", &AudioSoundCatalogAsset::name)
        .Field("catalogId", &AudioSoundCatalogAsset::id)
        .Field("audioSoundInfos", &AudioSoundCatalogAsset::audioSoundInfos);
}

SoundPtr AudioSoundCatalogAsset::GetAudioSoundInfo_Index(int index) const {
    // Null means either that the index is out of range or that the entry there is empty.
    return ExtList::HasIndex(audioSoundInfos, index) ? audioSoundInfos[index] : nullptr;
}

std::vector<SoundPtr> AudioSoundCatalogAsset::GetAudioSoundInfos(SoundKey sound) const {
    std::vector<SoundPtr> variants;
    for (const SoundPtr& entry : audioSoundInfos) {
        // Empty entries are skipped before the match dereferences them. The variants keep the
        // order of the list.
        if (entry && sound.Matches(*entry)) variants.push_back(entry);
    }
    return variants;
}

void AudioSoundCatalogAsset::Add() const {
    // shared_from_this needs an asset that a shared_ptr already owns; on any other it throws
    // std::bad_weak_ptr. The same holds for Remove, Load and Unload.
    Manager::Instance()->AddAudioSoundCatalogAsset(shared_from_this());
}

void AudioSoundCatalogAsset::Remove() const {
    Manager::Instance()->RemoveAudioSoundCatalogAsset(shared_from_this());
}

void AudioSoundCatalogAsset::Load() const {
    Manager::LoadAudioSoundCatalogAsset(shared_from_this());
}

void AudioSoundCatalogAsset::Unload() const {
    Manager::UnloadAudioSoundCatalogAsset(shared_from_this());
}

Ref<AudioSourceScr> AudioSoundCatalogAsset::Play(SoundKey sound) const {
    // The Variant selects the static overload, so the manager receives the found entry and not the
    // key.
    return Play(Variant{GetAudioSoundInfo(sound)});
}

Ref<AudioSourceScr> AudioSoundCatalogAsset::FadeTo(SoundKey sound, float volume, float duration,
                                                   bool unscaleTime) const {
    return FadeTo(Variant{GetAudioSoundInfo(sound)}, volume, duration, unscaleTime);
}

Ref<AudioSourceScr> AudioSoundCatalogAsset::FadeIn(SoundKey sound, float duration, bool unscaleTime) const {
    return FadeIn(Variant{GetAudioSoundInfo(sound)}, duration, unscaleTime);
}

AudioSoundCatalogAsset::Variant AudioSoundCatalogAsset::Pick(const std::vector<SoundPtr>& variants) {
    // An empty list gives a null sound instead of an index into nothing. With three variants the
    // draw is Range(0, 3), and its result must stay within 0 to 2.
    return {variants.empty() ? nullptr : variants[AudioUtilities::Chance().Range(0, int(variants.size()))]};
}

Ref<AudioSourceScr> AudioSoundCatalogAsset::Play(const Variant& variant) {
    return Manager::Instance()->Play(variant.sound);
}

Ref<AudioSourceScr> AudioSoundCatalogAsset::FadeTo(const Variant& variant, float volume, float duration,
                                                   bool unscaleTime) {
    return Manager::Instance()->FadeTo(variant.sound, volume, duration, unscaleTime);
}

Ref<AudioSourceScr> AudioSoundCatalogAsset::FadeIn(const Variant& variant, float duration, bool unscaleTime) {
    return Manager::Instance()->FadeIn(variant.sound, duration, unscaleTime);
}

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
