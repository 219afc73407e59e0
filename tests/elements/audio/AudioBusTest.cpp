/*
 * Plays sounds through an audio manager with two small buses and checks which voice answers, when
 * it becomes free and what its source is set to. The bus "Three" may take over a playing voice,
 * and "Strict" may not. Requests pass through the manager, the catalog or the voice itself, and
 * they all act on the same voices. Time moves when a test runs frames, so loads, fades and sound
 * ends become visible after Frames or Run.
 */
#include "elements/audio/AudioLightweightManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/math/Random.h"
#include "support/Listening.h"

namespace MySystem::GameElementSys::AudioSys::LightweightSys {
namespace {

using testing::ElementsAre;
using Voice = Ref<AudioSourceScr>;

class AudioBusTest : public testing::Test {
protected:
    // The assets have to be provided before they are loaded or named by the manager, and the
    // manager has to be initialized before the catalog is added. Both lists hold a null entry, so
    // every test also runs past a gap. The errors of this setup are taken out here, which leaves
    // later TakeErrors calls with a test's own errors.
    AudioBusTest() {
        Assets::Provide("buses", R"({"audioBusInfos": [
            {"busName": "Three", "maxAudioSource": 3, "stereoPan": 0.5, "minDistance": 2}, null,
            {"busName": "Strict", "maxAudioSource": 1, "preset_AudioSource": 2, "canReplace": false}]})");
        Assets::Provide("sounds",
                        R"({"type": "AudioSoundCatalogAsset", "name": "Test AudioSoundCatalog", "audioSoundInfos": [
            {"soundName": "Left", "audioBusInfoIdentity": "Three", "audioClip": "music/menu.ogg", "loop": true,
             "volume": 0.8, "overrideMode": true, "panStereo": -1, "minDistance": 9},
            null,
            {"soundName": "Right", "audioBusInfoIdentity": "Three", "audioClip": "music/level.ogg", "loop": true,
             "overrideMode": true, "panStereo": 1},
            {"soundName": "Hit", "audioBusInfoIdentity": "Three", "randomizeClip": true,
             "audioClips": ["sounds/hit_a.wav", "sounds/hit_b.wav"], "randomizePitch": true, "pitchRange": [0.9, 1.1]},
            {"soundName": "Hit", "audioBusInfoIdentity": "Strict", "audioClip": "sounds/hit_c.wav"}]})");
        catalog = Assets::Load<const AudioSoundCatalogAsset>("sounds");
        music = Assets::Load<AudioClip>("music/menu.ogg");
        app.Spawn(
            R"({"AudioLightweightManager": {"audioBusAsset": "buses", "audioBusScr_Prf": "@audio/bus", "audioSourceScr_Prf": "@audio/voice"}})");
        audio = AudioLightweightManager::Instance();
        audio->Initialize();
        catalog->Add();
        startErrors = app.TakeErrors();
        app.Frames();
    }

    Voice PlayMusic(const BusSelector& bus = "Three") { return audio->Play(music, bus, 1, 1, true, 0); }
    // Asks for the clips and lets frames pass until they are ready. Without it the first Play of
    // "Hit" gives no voice.
    void Load() {
        catalog->Load();
        app.Frames();
    }

    TestApp app;
    Ref<AudioLightweightManager> audio;
    SoundCatalogPtr catalog;
    ClipPtr music;
    std::string startErrors;
    const AudioSoundReference left{"Test", "Left"}, right{"Test", "Right"}, hit{"Test", "Hit"};
};

TEST_F(AudioBusTest, BuildsABusForEachEntryAndReportsTheGaps) {
    // The gap keeps its place in the count: the null entry is index 1, so "Strict" is index 2 and
    // its object ends in 02.
    EXPECT_EQ(startErrors, "audioBusInfo == null: 1\n");
    const Ref<AudioBusScr> strict = audio->GetAudioBusScr("Strict");
    EXPECT_EQ(strict->Owner().Name(), "Audio Bus Strict 02");
    EXPECT_EQ(strict->AudioSourceScrs().at(0)->Owner().Name(), "Audio Source 01");

    auto& bare = app.Spawn(R"({"AudioLightweightManager": {}})").Require<AudioLightweightManager>();
    bare.Initialize();
    EXPECT_EQ(app.TakeErrors(), "audioBusAsset == null\n");
    EXPECT_TRUE(bare.IsInitialized());
    EXPECT_FALSE(bare.Play({catalog, "Left"}));
}

TEST_F(AudioBusTest, EveryWayOfNamingASoundOrABusReachesIt) {
    const SoundPtr sound = catalog->GetAudioSoundInfo("Right");
    // The copy keeps the id of "Right" under the name "Left". It still has to reach "Right", since
    // the id decides and not the name.
    AudioSoundReference misnamed = right;
    misnamed.audioSoundInfoName = "Left";
    for (const SoundSelector& named : std::initializer_list<SoundSelector>{
             sound, {*catalog, *sound}, misnamed, {catalog, *sound}, {catalog, "Right"}, {catalog, sound->SoundId()}}) {
        const Voice voice = audio->Play(named);
        ASSERT_TRUE(voice && voice->IsUsedClip(sound));
        EXPECT_EQ(audio->Stop(named), voice);
        EXPECT_TRUE(voice->IsFree());
    }
    const Ref<AudioBusScr> bus = audio->GetAudioBusScr("Strict");
    const AudioBusInfoIdentity identity("Strict");
    // The same clip keeps playing on "Three" through the loop, so a call that ignored its bus
    // could return this voice instead of the one on "Strict".
    const Voice onFirstBus = PlayMusic();
    for (const BusSelector& named :
         std::initializer_list<BusSelector>{bus, identity, bus->AudioBusInfo(), "Strict", identity.BusId()}) {
        const Voice voice = PlayMusic(named);
        ASSERT_TRUE(voice && voice->GetAudioBusScr() == bus);
        EXPECT_EQ(audio->Pause(music, named), voice);
        EXPECT_EQ(audio->Stop_Bus(named), bus);
        EXPECT_TRUE(voice->IsFree());
    }

    // A selector that names nothing is not the same as leaving the bus out: these calls find no
    // voice, while Stop(music) below finds the one on the first bus.
    for (const BusSelector& nothing :
         std::initializer_list<BusSelector>{"", "Other", 0, BusInfoPtr(), Ref<AudioBusScr>()}) {
        EXPECT_FALSE(PlayMusic(nothing) || audio->Stop(music, nothing) || audio->Stop_Bus(nothing));
    }
    const Voice onSecondBus = PlayMusic("Strict");
    EXPECT_EQ(audio->Stop(music), onFirstBus);
    EXPECT_TRUE(onSecondBus->IsPlaying());

    // Once the catalog is removed, lookups by name or identity fail, but a selector that carries
    // the catalog pointer still finds the sound.
    catalog->Remove();
    EXPECT_FALSE(audio->Play(right) || audio->Play({*catalog, *sound}) || audio->Play({SoundCatalogPtr(), "Right"}));
    EXPECT_TRUE(audio->Play({catalog, "Right"}));
}

TEST_F(AudioBusTest, TheFirstRequestOnlyLoadsAndEveryVariantMustBeLoaded) {
    // The second request comes in the same frame, before the load can finish, so it fails as well.
    EXPECT_FALSE(audio->Play(hit) || audio->Play(hit));
    app.Frames();
    EXPECT_TRUE(audio->Play(hit));
    // One missing variant silences the whole sound, even when the draw could have picked the
    // loaded one. Otherwise the result would depend on chance.
    AudioLightweightManager::UnloadClip(catalog->GetAudioSoundInfo("Hit")->audioClips[1]);
    EXPECT_FALSE(audio->Play(hit));
}

TEST_F(AudioBusTest, DrawsItsVariantsWithoutTouchingTheGamesChance) {
    Load();
    // A copy of the shared generator. If the draws below used the shared one, its next number
    // would differ from the copy's.
    RandomGenerator before = Random::Generator();
    std::set<ClipPtr> clips;
    for (int i = 0; i < 40; ++i) {
        // Two entries are called "Hit", one with two clips and one with a single clip, which makes
        // the three clips counted below. The voice has to be stopped in each round: "Strict"
        // replaces nothing, so it would soon return no voice to read from.
        const Voice voice = catalog->Play_Randomize("Hit");
        clips.insert(voice->GetAudioSource().clip);
        EXPECT_NEAR(voice->GetAudioSource().pitch, 1, 0.1f);
        voice->Stop();
    }
    EXPECT_EQ(clips.size(), 3u);
    EXPECT_EQ(Random::Generator().Next(), before.Next());
    EXPECT_FALSE(catalog->FadeIn_Randomize("Miss", 1, true) ||
                 catalog->FadeTo_Randomize(std::vector<SoundPtr>(), 1, 1, true));
}

TEST_F(AudioBusTest, AFullBusTakesOverItsOldestUnlockedVoiceIfItMay) {
    const Voice first = PlayMusic(), second = PlayMusic(), third = PlayMusic();
    first->Lock();
    // The first voice is older but locked, so the second is taken over. It then moves to the end
    // of the list, which is kept from oldest to newest.
    EXPECT_EQ(PlayMusic(), second);
    EXPECT_THAT(first->GetAudioBusScr()->AudioSourceScrs(), ElementsAre(first, third, second));
    audio->Lock_AllBus();
    EXPECT_FALSE(PlayMusic());

    // A stopped voice that is still locked does not count as free, so the bus stays full until
    // Unlock.
    third->Stop();
    EXPECT_FALSE(third->IsFree() || PlayMusic());
    third->Unlock();
    EXPECT_EQ(PlayMusic(), third);

    audio->Release_AllBus();
    EXPECT_TRUE(first->IsFree() && second->IsFree() && !first->IsLock());
    // "Strict" allows one voice but starts with two, and both can be used. The limit stops further
    // growth; it does not remove preset voices.
    EXPECT_TRUE(PlayMusic("Strict") && PlayMusic("Strict"));
    EXPECT_FALSE(PlayMusic("Strict"));
}

TEST_F(AudioBusTest, AVoiceFreesItselfAtTheEndOfItsSoundButNotWhilePaused) {
    Load();
    PlayMusic();
    const Voice voice = audio->Play(hit);
    // Pause and Resume return true only when they change the state, so the repeated calls give
    // false.
    EXPECT_TRUE(voice->Pause() && !voice->Pause());
    app.Run(1);
    EXPECT_TRUE(voice->Resume() && !voice->Resume());
    // Neither the voice's own pause nor the listener's may use up the sound. The two seconds spent
    // paused exceed what is left of it, as 0.4 seconds are enough to finish it afterwards.
    AudioListener::SetPaused(true);
    app.Run(1);
    EXPECT_TRUE(voice->IsPlaying());
    AudioListener::SetPaused(false);
    app.Run(0.4);
    EXPECT_TRUE(voice->IsFree());
    EXPECT_EQ(PlayMusic(), voice);
}

TEST_F(AudioBusTest, ASoundsOverridesAndItsFadeDoNotOutliveIt) {
    const Voice voice = audio->Play(left);
    AudioSource& source = voice->Owner().Require<AudioSource>();
    EXPECT_EQ(source.stereoPan, -1);
    // Of the overrides in "Left" the pan replaces the bus value, but the distance stays at the
    // bus's 2 and not the entry's 9.
    EXPECT_EQ(source.minDistance, 2);
    voice->GetAudioSource().minDistance = 50;
    voice->FadeOut(0.2f, true, FadeBehaviour::Stop);

    // The new sound arrives during a fade of 0.2 seconds that would stop the voice. After 0.5
    // seconds it still plays, so the fade was dropped, and the pan and the hand-set distance of 50
    // are back at the bus values.
    voice->Play(music, 0.6f, 1, true, 0);
    app.Run(0.5);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_EQ(Vec3(source.volume, source.stereoPan, source.minDistance), Vec3(0.6f, 0.5f, 2));
    // The clip is the same one that "Left" uses, but it was played as a bare clip, so the voice no
    // longer answers to that sound.
    EXPECT_FALSE(audio->Stop(left));
}

TEST_F(AudioBusTest, FadesFollowTheirClockAndTheirEase) {
    const Voice voice = audio->FadeIn(left, 0, false);
    const float& volume = voice->GetAudioSource().volume;
    EXPECT_EQ(volume, 0);

    Time::SetScale(0);
    app.Frames();
    // The last argument chooses real time. With the time scale at 0 this fade gets nowhere, while
    // the next one, with true, moves.
    voice->FadeTo(0.3f, 1, false);
    app.Run(1);
    EXPECT_EQ(volume, 0);
    voice->FadeIn(1, true);
    voice->SetEase(Ease::InQuad);
    app.Frames(29);
    // Half way through, InQuad gives 0.5 * 0.5 = 0.25 of the full 0.8, which is 0.2.
    EXPECT_NEAR(volume, 0.8f / 4, 0.001f);
    app.Run(1);
    EXPECT_EQ(volume, 0.8f);

    audio->FadeOut_Bus("Three", 0.1f, true, FadeBehaviour::Pause);
    app.Run(0.2);
    EXPECT_TRUE(voice->IsPausing());
    // A fade of zero length ends inside the call, so the paused voice is freed with no frame in
    // between. A free voice has no sound to fade in and refuses.
    audio->FadeOut(left, 0, true, FadeBehaviour::Stop);
    EXPECT_TRUE(voice->IsFree());
    EXPECT_FALSE(voice->FadeIn(1, true));
}

TEST_F(AudioBusTest, ACrossFadeHandsOver) {
    AudioOutput::OpenLoopback();
    const Voice old = audio->Play(left);
    const Vec2 before = Listen(app, 0.5);
    // The sounds are panned hard left and hard right, so each channel tells one of them. The fade
    // takes a second: the middle recording covers 0.3 to 0.7, and the last one begins at 1.1,
    // after the handover.
    audio->Cross(right, 1, false, FadeBehaviour::Stop);
    app.Run(0.3);
    const Vec2 during = Listen(app, 0.4);
    app.Run(0.4);
    const Vec2 after = Listen(app, 0.5);

    EXPECT_GT(before.x, 20 * before.y);
    EXPECT_GT(std::min(during.x, during.y), 0.02f);
    EXPECT_GT(after.y, 20 * after.x);
    EXPECT_TRUE(old->IsFree());
}

}  // namespace
}  // namespace MySystem::GameElementSys::AudioSys::LightweightSys
