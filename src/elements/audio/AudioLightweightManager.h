/*
 * Offers the audio operations at three levels: one voice, one bus and all buses. Starting a sound
 * resolves it, has it loaded and passes it to its bus; the other voice operations first find the
 * voice that holds it. `Act` then applies the operation to a voice or bus and hands the same
 * target back, while `OnAllBuses` repeats a bus operation along the list. An empty result means
 * that nothing was done, but a voice returned by `Act` doesn't prove that it accepted the
 * operation.
 */
#pragma once

#include <optional>
#include <vector>

#include "elements/audio/AudioSelectors.h"
#include "framework/core/ASingleton.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {

/// The way in to all sound: finds the sound and its bus, and hands the work to the bus. Whatever is not found gives
/// an empty result and changes nothing.
class AudioLightweightManager : public ASingleton<AudioLightweightManager> {
public:
    using Voice = Ref<AudioSourceScr>;
    using Bus = Ref<AudioBusScr>;
    /// Without a bus, all are tried in the catalog's order.
    using AnyBus = std::optional<BusSelector>;

    static void Describe(Type<AudioLightweightManager>& type);
    /// Builds the buses.
    void Initialize() override;

    void AddAudioSoundCatalogAsset(const SoundCatalogPtr& catalog);
    // Sounds of a removed catalog can no longer be found by key, but a selector that carries the
    // sound itself still works.
    void RemoveAudioSoundCatalogAsset(const SoundCatalogPtr& catalog);

    SoundCatalogPtr GetAudioAudioSoundCatalogAsset(SoundCatalogKey catalog) const {
        return catalog.FindIn(audioSoundCatalogAssets);
    }
    SoundPtr GetAudioSoundInfo(SoundCatalogKey catalog, SoundKey sound) const;
    SoundPtr GetAudioSoundInfo(const SoundSelector& sound) const;
    Bus GetAudioBusScr(BusKey bus) const;
    // Turns the bus identity stored in the sound into a key. Null gives no bus.
    Bus GetAudioBusScr(const SoundPtr& sound) const {
        return sound ? GetAudioBusScr(sound->audioBusInfoIdentity) : nullptr;
    }
    // The assignment inside is meant: `voice` is overwritten either way, and is empty when the
    // result is false.
    bool TryGetUsing_AudioSourceScr(const SoundSelector& sound, Voice& voice) const {
        return bool(voice = Holder(sound));
    }

    // Loading. A sound can be played when every one of its clips can.

    static bool CanPlayAudioClip(const ClipPtr& clip) { return clip && clip->IsPlayable(); }
    static bool CanPlayAudioClip(const SoundPtr& sound);
    static void LoadClip(const ClipPtr& clip);
    static void LoadClip(const SoundPtr& sound);
    static void LoadAudioSoundCatalogAsset(const SoundCatalogPtr& catalog);
    // An unknown key gives a null catalog, which the loading skips.
    void LoadSoundAsset(SoundCatalogKey catalog) {
        LoadAudioSoundCatalogAsset(GetAudioAudioSoundCatalogAsset(catalog));
    }
    // The function can be passed by name because it has a single overload; `LoadClip`, which has
    // two, could not.
    void LoadAllSoundAssets() { std::ranges::for_each(audioSoundCatalogAssets, LoadAudioSoundCatalogAsset); }
    static void UnloadClip(const ClipPtr& clip);
    static void UnloadClip(const SoundPtr& sound);
    static void UnloadAudioSoundCatalogAsset(const SoundCatalogPtr& catalog);
    void UnloadSoundAsset(SoundCatalogKey catalog) {
        UnloadAudioSoundCatalogAsset(GetAudioAudioSoundCatalogAsset(catalog));
    }
    void UnloadAllSoundAssets() { std::ranges::for_each(audioSoundCatalogAssets, UnloadAudioSoundCatalogAsset); }

    // Each starts a new voice. A request for what is not loaded starts the loading, and is itself lost.

    Voice Play(const SoundSelector& sound);
    // The duration and the time scale choice come from the caller, while the rest of the playback
    // settings are left to the sound.
    Voice FadeIn(const SoundSelector& sound, float duration, bool unscaleTime);
    Voice FadeTo(const SoundSelector& sound, float volume, float duration, bool unscaleTime);
    Voice Cross(const SoundSelector& sound, float duration, bool unscaleTime, FadeBehaviour fadeBehaviour);

    // A bare clip brings no settings, so volume, pitch, loop and delay have to be given here.
    Voice Play(const ClipPtr& clip, const BusSelector& bus, float volume, float pitch, bool loop, float delay);
    Voice FadeIn(const ClipPtr& clip, const BusSelector& bus, float volume, float pitch, bool loop, float delay,
                 float duration, bool unscaleTime);
    Voice FadeTo(const ClipPtr& clip, const BusSelector& bus, float startVolume, float endVolume, float pitch,
                 bool loop, float delay, float duration, bool unscaleTime);
    // Fades out the other voices of the chosen bus; sounds on other buses play on.
    Voice Cross(const ClipPtr& clip, const BusSelector& bus, float volume, float pitch, bool loop, float delay,
                float duration, bool unscaleTime, FadeBehaviour fadeBehaviour);

    // Each acts on the first voice that holds the sound or the clip.

    Voice FadeOut(const SoundSelector& sound, float duration, bool unscaleTime, FadeBehaviour fadeBehaviour) {
        // The member pointer and its arguments go to `Act`, which does nothing if no voice holds
        // the sound.
        return Act(Holder(sound), &AudioSourceScr::FadeOut, duration, unscaleTime, fadeBehaviour);
    }
    Voice StopFade(const SoundSelector& sound) { return Act(Holder(sound), &AudioSourceScr::StopFade); }
    Voice Pause(const SoundSelector& sound) { return Act(Holder(sound), &AudioSourceScr::Pause); }
    Voice Resume(const SoundSelector& sound) { return Act(Holder(sound), &AudioSourceScr::Resume); }
    Voice Stop(const SoundSelector& sound) { return Act(Holder(sound), &AudioSourceScr::Stop); }
    Voice Lock(const SoundSelector& sound) { return Act(Holder(sound), &AudioSourceScr::Lock); }
    Voice Unlock(const SoundSelector& sound) { return Act(Holder(sound), &AudioSourceScr::Unlock); }
    // A call through a member pointer gets no default arguments, so the flag is spelled out.
    // Releasing a whole bus passes false instead.
    Voice Release(const SoundSelector& sound) { return Act(Holder(sound), &AudioSourceScr::Release, true); }

    // A separate overload, because a bus placed before required parameters can't have a default.
    // `nullopt` makes the search cover the buses in order.
    Voice FadeOut(const ClipPtr& clip, float duration, bool unscaleTime, FadeBehaviour fadeBehaviour) {
        return FadeOut(clip, std::nullopt, duration, unscaleTime, fadeBehaviour);
    }
    Voice FadeOut(const ClipPtr& clip, const AnyBus& bus, float duration, bool unscaleTime,
                  FadeBehaviour fadeBehaviour) {
        return Act(Holder(clip, bus), &AudioSourceScr::FadeOut, duration, unscaleTime, fadeBehaviour);
    }
    // The default `{}` is an empty optional, so `StopFade(clip)` searches the buses in order and
    // stops at the first voice found.
    Voice StopFade(const ClipPtr& clip, const AnyBus& bus = {}) {
        return Act(Holder(clip, bus), &AudioSourceScr::StopFade);
    }
    Voice Pause(const ClipPtr& clip, const AnyBus& bus = {}) { return Act(Holder(clip, bus), &AudioSourceScr::Pause); }
    Voice Resume(const ClipPtr& clip, const AnyBus& bus = {}) {
        return Act(Holder(clip, bus), &AudioSourceScr::Resume);
    }
    Voice Stop(const ClipPtr& clip, const AnyBus& bus = {}) { return Act(Holder(clip, bus), &AudioSourceScr::Stop); }
    Voice Lock(const ClipPtr& clip, const AnyBus& bus = {}) { return Act(Holder(clip, bus), &AudioSourceScr::Lock); }
    Voice Unlock(const ClipPtr& clip, const AnyBus& bus = {}) {
        return Act(Holder(clip, bus), &AudioSourceScr::Unlock);
    }
    Voice Release(const ClipPtr& clip, const AnyBus& bus = {}) {
        return Act(Holder(clip, bus), &AudioSourceScr::Release, true);
    }

    // Each acts on all the voices of one bus, or of every bus.

    Bus FadeIn_Bus(const BusSelector& bus, float duration, bool unscaleTime) {
        // A lambda is needed because `AudioBusScr::FadeIn` is overloaded and its plain address
        // would be ambiguous. The call inside has no sound or clip, which selects the overload for
        // the whole bus.
        return Act(Find(bus), [=](AudioBusScr& found) { found.FadeIn(duration, unscaleTime); });
    }
    Bus FadeTo_Bus(const BusSelector& bus, float volume, float duration, bool unscaleTime) {
        return Act(Find(bus), [=](AudioBusScr& found) { found.FadeTo(volume, duration, unscaleTime); });
    }
    // Returns the bus even when it has no voices, so a result says that the bus was found, not
    // that something faded.
    Bus FadeOut_Bus(const BusSelector& bus, float duration, bool unscaleTime, FadeBehaviour fadeBehaviour) {
        return Act(Find(bus), [=](AudioBusScr& found) { found.FadeOut(duration, unscaleTime, fadeBehaviour); });
    }
    Bus StopFade_Bus(const BusSelector& bus) {
        return Act(Find(bus), [](AudioBusScr& found) { found.StopFade(); });
    }
    Bus Pause_Bus(const BusSelector& bus) {
        return Act(Find(bus), [](AudioBusScr& found) { found.Pause(); });
    }
    Bus Resume_Bus(const BusSelector& bus) {
        return Act(Find(bus), [](AudioBusScr& found) { found.Resume(); });
    }
    Bus Stop_Bus(const BusSelector& bus) {
        return Act(Find(bus), [](AudioBusScr& found) { found.Stop(); });
    }
    Bus Lock_Bus(const BusSelector& bus) {
        return Act(Find(bus), [](AudioBusScr& found) { found.Lock(); });
    }
    Bus Unlock_Bus(const BusSelector& bus) {
        return Act(Find(bus), [](AudioBusScr& found) { found.Unlock(); });
    }
    // Reaches the bus's overload without a sound, which releases its voices one by one.
    Bus Release_Bus(const BusSelector& bus) {
        return Act(Find(bus), [](AudioBusScr& found) { found.Release(); });
    }

    // The `_Bus` methods have one overload apiece, so their addresses can be passed directly.
    void FadeIn_AllBus(float duration, bool unscaleTime) {
        OnAllBuses(&AudioLightweightManager::FadeIn_Bus, duration, unscaleTime);
    }
    void FadeTo_AllBus(float volume, float duration, bool unscaleTime) {
        OnAllBuses(&AudioLightweightManager::FadeTo_Bus, volume, duration, unscaleTime);
    }
    void FadeOut_AllBus(float duration, bool unscaleTime, FadeBehaviour fadeBehaviour) {
        OnAllBuses(&AudioLightweightManager::FadeOut_Bus, duration, unscaleTime, fadeBehaviour);
    }
    void StopFade_AllBus() { OnAllBuses(&AudioLightweightManager::StopFade_Bus); }
    void Pause_AllBus() { OnAllBuses(&AudioLightweightManager::Pause_Bus); }
    void Resume_AllBus() { OnAllBuses(&AudioLightweightManager::Resume_Bus); }
    void Stop_AllBus() { OnAllBuses(&AudioLightweightManager::Stop_Bus); }
    void Lock_AllBus() { OnAllBuses(&AudioLightweightManager::Lock_Bus); }
    void Unlock_AllBus() { OnAllBuses(&AudioLightweightManager::Unlock_Bus); }
    void Release_AllBus() { OnAllBuses(&AudioLightweightManager::Release_Bus); }

    /// What every voice is a copy of.
    Ref<AudioSourceScr> audioSourceScr_Prf;

private:
    void Initialize_Buses();
    // A bus carried by the selector is used as it is, and the key is looked up only without one.
    Bus Find(const BusSelector& bus) const { return bus.bus ? bus.bus : GetAudioBusScr(bus.key); }
    Voice Holder(const SoundSelector& sound) const;
    // With an empty `bus` the list of buses is searched in order; otherwise just the chosen one.
    Voice Holder(const ClipPtr& clip, const AnyBus& bus) const;
    /// The bus to start it on; nothing when it has yet to be loaded, which this sets going.
    Bus Prepare(const SoundPtr& sound) const;
    // Gives nothing both when the clip isn't playable yet and when the bus isn't found.
    Bus Prepare(const ClipPtr& clip, const BusSelector& bus) const;

    // Serves voices and buses alike. `Target` is deduced from the reference, so the caller gets
    // back the type it passed in.
    template <class Target>
    static Ref<Target> Act(Ref<Target> target, auto operation, auto... arguments) {
        // `invoke` accepts a member pointer as well as a lambda, which lets both kinds of caller
        // share this helper.
        if (target) std::invoke(operation, *target, arguments...);
        return target;
    }
    void OnAllBuses(auto operation, auto... arguments) {
        // The list is walked without a copy, since these operations change voices and not the list
        // of buses. Each entry converts to a `BusSelector` on the way, and an empty one is passed
        // over by `Act`.
        for (const Bus& bus : audioBusScrs) (this->*operation)(bus, arguments...);
    }

    // Must be set before `Initialize`, as must the bus prefab below; without either, no buses are
    // built.
    std::shared_ptr<const AudioBusCatalogAsset> audioBusAsset;
    Ref<AudioBusScr> audioBusScr_Prf;
    // Follows the catalog's order without its empty entries, so a position here is not a catalog
    // index.
    std::vector<Bus> audioBusScrs;
    // Adding through the method keeps out duplicates, but the list can also be filled as a
    // described field, which bypasses that check.
    std::vector<SoundCatalogPtr> audioSoundCatalogAssets;
};

}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
