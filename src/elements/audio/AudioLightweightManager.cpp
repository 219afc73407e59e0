/*
 * Resolves a request to a sound and a bus, and leaves the choice of a voice to that bus.
 * `Initialize` must build the buses first, since lookups search the list it fills. Starting goes
 * through `Prepare`, which asks for loading and yields a bus once the clips are playable; acting
 * on something already playing goes through `Holder`. Empty results travel through these steps, so
 * a failed lookup ends as an empty voice.
 */
#include "elements/audio/AudioLightweightManager.h"

#include "engine/scene/Templates.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

using Voice = AudioLightweightManager::Voice;
using Bus = AudioLightweightManager::Bus;

// The list of built buses is left out, as it is made anew by `Initialize_Buses`.
void AudioLightweightManager::Describe(Type<AudioLightweightManager>& type) {
    type.Field("audioBusAsset", &AudioLightweightManager::audioBusAsset)
        .Field("audioBusScr_Prf", &AudioLightweightManager::audioBusScr_Prf)
        .Field("audioSoundCatalogAssets", &AudioLightweightManager::audioSoundCatalogAssets)
        .Field("audioSourceScr_Prf", &AudioLightweightManager::audioSourceScr_Prf);
}

void AudioLightweightManager::Initialize() {
    Initialize_Buses();
    // Set even when the buses could not be built; the errors are logged and the bus list stays as
    // it was.
    isInitialized = true;
}

void AudioLightweightManager::Initialize_Buses() {
    // Both checks come before the list is cleared, so a failure leaves it untouched.
    if (!audioBusAsset) return Log::Error("audioBusAsset == null");
    if (!audioBusScr_Prf) return Log::Error("audioBusScr_Prf == null");
    audioBusScrs.clear();
    for (int i = 0; i < audioBusAsset->GetLength_AudioBusInfos(); ++i) {
        // Empty entries are skipped, so a bus's place in the list can differ from its index.
        // Entries A, empty, C give two buses with the indices 0 and 2.
        if (const BusInfoPtr info = audioBusAsset->GetAudioBusInfo_Index(i)) {
            AudioBusScr& bus = Instantiate(*audioBusScr_Prf, &Owner());
            // Done before the bus is listed, so that listed buses have their settings, which
            // `GetAudioBusScr` dereferences.
            bus.Initialized(i, info);
            audioBusScrs.emplace_back(bus);
        } else {
            Log::Error("audioBusInfo == null: {}", i);
        }
    }
}

// Ignores null and a catalog already present. Catalogs are compared by pointer, so two with the
// same name can both be added.
void AudioLightweightManager::AddAudioSoundCatalogAsset(const SoundCatalogPtr& catalog) {
    if (catalog && std::ranges::count(audioSoundCatalogAssets, catalog) == 0)
        audioSoundCatalogAssets.push_back(catalog);
}

// A catalog that isn't listed changes nothing. Its clips are not unloaded by this.
void AudioLightweightManager::RemoveAudioSoundCatalogAsset(const SoundCatalogPtr& catalog) {
    std::erase(audioSoundCatalogAssets, catalog);
}

SoundPtr AudioLightweightManager::GetAudioSoundInfo(SoundCatalogKey catalog, SoundKey sound) const {
    const SoundCatalogPtr found = GetAudioAudioSoundCatalogAsset(catalog);
    return found ? found->GetAudioSoundInfo(sound) : nullptr;
}

SoundPtr AudioLightweightManager::GetAudioSoundInfo(const SoundSelector& sound) const {
    // A sound carried by the selector wins, and its keys are then not looked at.
    return sound.sound ? sound.sound : GetAudioSoundInfo(sound.catalogKey, sound.soundKey);
}

// When several buses match, the first in the catalog's order is given.
Bus AudioLightweightManager::GetAudioBusScr(BusKey key) const {
    for (const Bus& bus : audioBusScrs) {
        if (bus && key.Matches(*bus->AudioBusInfo())) return bus;
    }
    return nullptr;
}

// Searches the one bus that the sound names. A sound that isn't found gives no bus, and so no
// voice.
Voice AudioLightweightManager::Holder(const SoundSelector& selector) const {
    const SoundPtr sound = GetAudioSoundInfo(selector);
    const Bus bus = GetAudioBusScr(sound);
    return bus ? bus->GetUsing_AudioSourceScr(sound) : nullptr;
}

Voice AudioLightweightManager::Holder(const ClipPtr& clip, const AnyBus& selector) const {
    // Both arms yield a vector by value, which the loop keeps alive. A selector that matches no
    // bus gives a list with one empty entry, so the search ends with nothing instead of turning to
    // the other buses.
    for (const Bus& bus : selector ? std::vector{Find(*selector)} : audioBusScrs) {
        if (const Voice voice = bus ? bus->GetUsing_AudioSourceScr(clip) : nullptr) return voice;
    }
    return nullptr;
}

// The test for emptiness is needed because `all_of` is true for an empty range. With 3 clips of
// which 2 are playable, the sound is not.
bool AudioLightweightManager::CanPlayAudioClip(const SoundPtr& sound) {
    return sound && !sound->Clips().empty() &&
           std::ranges::all_of(sound->Clips(), [](const ClipPtr& clip) { return CanPlayAudioClip(clip); });
}

void AudioLightweightManager::LoadClip(const ClipPtr& clip) {
    if (clip) clip->LoadData();
}

void AudioLightweightManager::LoadClip(const SoundPtr& sound) {
    if (!sound) return;
    for (const ClipPtr& clip : sound->Clips()) LoadClip(clip);
}

void AudioLightweightManager::LoadAudioSoundCatalogAsset(const SoundCatalogPtr& catalog) {
    if (!catalog) return;
    // Empty entries are passed on too, and `LoadClip` skips them.
    for (const SoundPtr& sound : catalog->AudioSoundInfos()) LoadClip(sound);
}

void AudioLightweightManager::UnloadClip(const ClipPtr& clip) {
    if (clip) clip->UnloadData();
}

// No count of users is kept here: a clip listed by two sounds is told to unload with either.
void AudioLightweightManager::UnloadClip(const SoundPtr& sound) {
    if (!sound) return;
    for (const ClipPtr& clip : sound->Clips()) UnloadClip(clip);
}

void AudioLightweightManager::UnloadAudioSoundCatalogAsset(const SoundCatalogPtr& catalog) {
    if (!catalog) return;
    for (const SoundPtr& sound : catalog->AudioSoundInfos()) UnloadClip(sound);
}

// Loading is requested on each call, even for playable clips. If they are playable straight after
// the request, the sound starts in the same call; otherwise a later call has to try again.
Bus AudioLightweightManager::Prepare(const SoundPtr& sound) const {
    LoadClip(sound);
    return CanPlayAudioClip(sound) ? GetAudioBusScr(sound) : nullptr;
}

// A bare clip names no bus, so the caller has to choose one.
Bus AudioLightweightManager::Prepare(const ClipPtr& clip, const BusSelector& bus) const {
    LoadClip(clip);
    return CanPlayAudioClip(clip) ? Find(bus) : nullptr;
}

Voice AudioLightweightManager::Play(const SoundSelector& selector) {
    // Resolved once, so that `Prepare` and the bus work on the same sound. A null sound is
    // accepted by `Prepare`, which then gives no bus.
    const SoundPtr sound = GetAudioSoundInfo(selector);
    const Bus bus = Prepare(sound);
    return bus ? bus->Play(sound) : nullptr;
}

Voice AudioLightweightManager::FadeIn(const SoundSelector& selector, float duration, bool unscaleTime) {
    const SoundPtr sound = GetAudioSoundInfo(selector);
    const Bus bus = Prepare(sound);
    return bus ? bus->FadeIn(sound, duration, unscaleTime) : nullptr;
}

Voice AudioLightweightManager::FadeTo(const SoundSelector& selector, float volume, float duration, bool unscaleTime) {
    const SoundPtr sound = GetAudioSoundInfo(selector);
    const Bus bus = Prepare(sound);
    return bus ? bus->FadeTo(sound, volume, duration, unscaleTime) : nullptr;
}

// The other voices fade only if the new sound gets a voice, so a request lost to loading leaves
// the bus as it is.
Voice AudioLightweightManager::Cross(const SoundSelector& selector, float duration, bool unscaleTime,
                                     FadeBehaviour fadeBehaviour) {
    const SoundPtr sound = GetAudioSoundInfo(selector);
    const Bus bus = Prepare(sound);
    return bus ? bus->Cross(sound, duration, unscaleTime, fadeBehaviour) : nullptr;
}

Voice AudioLightweightManager::Play(const ClipPtr& clip, const BusSelector& selector, float volume, float pitch,
                                    bool loop, float delay) {
    // The bus checks the clip again before it plays, since it can also be called directly.
    const Bus bus = Prepare(clip, selector);
    return bus ? bus->Play(clip, volume, pitch, loop, delay) : nullptr;
}

Voice AudioLightweightManager::FadeIn(const ClipPtr& clip, const BusSelector& selector, float volume, float pitch,
                                      bool loop, float delay, float duration, bool unscaleTime) {
    const Bus bus = Prepare(clip, selector);
    return bus ? bus->FadeIn(clip, volume, pitch, loop, delay, duration, unscaleTime) : nullptr;
}

Voice AudioLightweightManager::FadeTo(const ClipPtr& clip, const BusSelector& selector, float startVolume,
                                      float endVolume, float pitch, bool loop, float delay, float duration,
                                      bool unscaleTime) {
    const Bus bus = Prepare(clip, selector);
    return bus ? bus->FadeTo(clip, startVolume, endVolume, pitch, loop, delay, duration, unscaleTime) : nullptr;
}

Voice AudioLightweightManager::Cross(const ClipPtr& clip, const BusSelector& selector, float volume, float pitch,
                                     bool loop, float delay, float duration, bool unscaleTime,
                                     FadeBehaviour fadeBehaviour) {
    const Bus bus = Prepare(clip, selector);
    return bus ? bus->Cross(clip, volume, pitch, loop, delay, duration, unscaleTime, fadeBehaviour) : nullptr;
}

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
