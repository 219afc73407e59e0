/*
 * Holds an ordered list of sounds and offers lookups in it, together with calls that forward to
 * the manager. Plain calls take the entry that the key finds, while the _Randomize ones draw among
 * several through Pick. Both end in the private static overloads that take a Variant, which keeps
 * a chosen entry from being looked up again by its key.
 */
#pragma once

#include <vector>

#include "elements/audio/AudioSoundInfoAsset.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

class AudioSourceScr;

/// A list of sounds. Entries that share a name are the variants of one sound.
class AudioSoundCatalogAsset : public ANamedAsset<AudioSoundCatalogAsset>,
                               public std::enable_shared_from_this<AudioSoundCatalogAsset> {
public:
    static constexpr std::string_view typeSuffix = " AudioSoundCatalog";
    static void Describe(Type<AudioSoundCatalogAsset>& type);

    const std::string& CatalogName() const { return name; }
    void SetCatalogName(std::string value) { Rename(std::move(value)); }
    int CatalogId() const { return id; }

    /// Entries may be empty.
    const std::vector<SoundPtr>& AudioSoundInfos() const { return audioSoundInfos; }
    // Always the same entry for a given key and list; use a _Randomize call to vary it.
    SoundPtr GetAudioSoundInfo(SoundKey sound) const { return sound.FindIn(audioSoundInfos); }
    SoundPtr GetAudioSoundInfo_Index(int index) const;
    // Counts empty entries too, so it is the bound for GetAudioSoundInfo_Index.
    int GetLength_AudioSoundInfos() const { return std::ssize(audioSoundInfos); }
    /// Every variant.
    std::vector<SoundPtr> GetAudioSoundInfos(SoundKey sound) const;

    // Shortcuts to `AudioLightweightManager`.

    void Add() const;
    void Remove() const;
    void Load() const;
    void Unload() const;

    Ref<AudioSourceScr> Play(SoundKey sound) const;
    Ref<AudioSourceScr> FadeTo(SoundKey sound, float volume, float duration, bool unscaleTime) const;
    Ref<AudioSourceScr> FadeIn(SoundKey sound, float duration, bool unscaleTime) const;

    // `variants` is a `SoundKey` or a list of sounds.

    Ref<AudioSourceScr> Play_Randomize(const auto& variants) const { return Play(Pick(variants)); }
    // The argument's type selects the Pick: a key first gathers its matches in this catalog, a
    // list is drawn from as it stands.
    Ref<AudioSourceScr> FadeTo_Randomize(const auto& variants, float volume, float duration, bool unscaleTime) const {
        return FadeTo(Pick(variants), volume, duration, unscaleTime);
    }
    Ref<AudioSourceScr> FadeIn_Randomize(const auto& variants, float duration, bool unscaleTime) const {
        return FadeIn(Pick(variants), duration, unscaleTime);
    }

private:
    /// That very entry, where a `SoundKey` would find the first of its name.
    struct Variant {
        SoundPtr sound;
    };

    // Static because the list may hold sounds from outside this catalog.
    static Variant Pick(const std::vector<SoundPtr>& variants);
    // If three entries match the key, all three go into the draw. If none does, the Variant holds
    // null.
    Variant Pick(SoundKey sound) const { return Pick(GetAudioSoundInfos(sound)); }
    static Ref<AudioSourceScr> Play(const Variant& variant);
    static Ref<AudioSourceScr> FadeTo(const Variant& variant, float volume, float duration, bool unscaleTime);
    static Ref<AudioSourceScr> FadeIn(const Variant& variant, float duration, bool unscaleTime);

    // The order matters: it decides which index reaches an entry, and which of several with one
    // name a plain lookup returns.
    std::vector<SoundPtr> audioSoundInfos;
};

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
