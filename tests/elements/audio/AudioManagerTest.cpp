/*
 * Runs the shipped audio managers inside a test game and judges them mostly by what reaches the
 * output. StartAudio opens a loopback output and spawns the managers; the tests then request
 * music, change volumes or focus, and measure the recorded samples. Volume settings live in a
 * manager that exists before the audio does, so some tests store a volume first and expect it to
 * hold from the start. Recording also advances the game, so a measurement takes up time in a fade.
 */
#include <regex>

#include "elements/audio/AudioLightweightManager.h"
#include "elements/audio/AudioManager.h"
#include "elements/audio/AudioMixerManager.h"
#include "elements/audio/BGManager.h"
#include "elements/audio/TestLightweightSystem.h"
#include "engine/ui/UiButton.h"
#include "framework/runtime/TimeSpeedManager.h"
#include "shell/settings/AudioSettingManager.h"
#include "support/Listening.h"
#include "support/game/TestGame.h"

namespace MySystem::GameElementSys::AudioSys {
namespace {

using namespace LightweightSys;
using AudioMixerSys::AudioMixerManager;
using SettingSys::AudioSetting::AudioSettingManager;
using enum SettingSys::AudioSetting::AudioGroupType;

/// The shipped managers, mixer and sounds.
class AudioManagerTest : public testing::Test {
protected:
    AudioManagerTest() { game.Start(); }

    // The loopback has to be open before the managers start, so that their sound can be recorded.
    // The JSON can be replaced to start them with a part changed.
    void StartAudio(std::string json = R"({"template": "managers/audio"})") {
        AudioOutput::OpenLoopback();
        game.Spawn(std::move(json));
        game.Frames(2);
    }
    static void Music(const char* name) { BGSys::BGManager::Instance()->Audio_Cross({"Music", name}); }
    float Loudness() { return Length(Listen(game, 0.3)); }

    TestGame game;
};

TEST_F(AudioManagerTest, AMutedGroupIsSilentAndTheOthersAreNot) {
    AudioSettingManager::Instance()->ChangeAudioGroupVolume(BGM, 0);
    StartAudio();
    Music("Menu");
    EXPECT_LT(Loudness(), silence);
    // The click belongs to another group. It is found by a single sample above 0.1, which the
    // muted music cannot supply.
    game.Spawn(R"({"UiRect": {}, "UiButton": {}})").Require<UiButton>().Click();
    EXPECT_TRUE(std::ranges::any_of(Record(game, 0.3), [](Vec2 sample) { return sample.x > 0.1f; }));

    // With game time stopped the volume still has to rise, as it does from a pause menu. It is
    // half way up after 0.25 seconds.
    Time::SetScale(0);
    AudioSettingManager::Instance()->ChangeAudioGroupVolume(BGM, 1);
    game.Run(0.25);
    EXPECT_NEAR(AudioMixerManager::Instance()->Get_Volume(BGM), 0.5f, 0.05f);
    EXPECT_GT(Loudness(), 0.02f);
}

TEST_F(AudioManagerTest, ALostFocusIsSilentAndTheStoredVolumeComesBack) {
    AudioSettingManager::Instance()->ChangeAudioGroupVolume(Master, 0.6f);
    StartAudio();
    Music("Level");
    game->SetFocus(false);
    EXPECT_LT(Loudness(), silence);

    // Lost again in the middle of the rise.
    game->SetFocus(true);
    game.Run(0.2);
    game->SetFocus(false);
    game.Frames();
    Time::SetScale(1);
    // A sound that starts while the focus is away has to stay silent too, not just the music that
    // was already playing.
    AudioLightweightManager::Instance()->Play(AudioSoundReference("Ui", "Win"));
    EXPECT_LT(Loudness(), silence);

    // It comes back under the pause menu, and with the setting switched off since.
    TimeSpeedManager::Instance()->PauseTimeScale(true);
    // Switching the option off now must not leave the volume down, since the loss of focus was
    // handled while it was on.
    AudioManager::Instance()->enableDisableAudioWhenFocus = false;
    game->SetFocus(true);
    game.Run(0.3);
    // Half of the stored 0.6 is reached after 0.3 seconds although game time is paused. The later
    // check shows that the rise ends at 0.6 and not at full volume.
    EXPECT_NEAR(AudioMixerManager::Instance()->Get_Volume(Master), 0.3f, 0.03f);
    game.Run(4);
    EXPECT_NEAR(AudioMixerManager::Instance()->Get_Volume(Master), 0.6f, 0.001f);
    EXPECT_GT(Loudness(), 0.02f);
}

TEST_F(AudioManagerTest, AMasterSwitchedOffStaysSilentThroughAFocusChangeAndPlaysWhenSwitchedOn) {
    AudioSettingManager::Instance()->ChangeAudioGroupVolume(Master, 0);
    StartAudio();
    Music("Menu");
    game->SetFocus(false);
    game.Frames();
    // The return of the focus has to bring back the stored 0, not a full volume. The music is not
    // requested again below, so it must have gone on unheard.
    game->SetFocus(true);
    game.Run(1);
    EXPECT_LT(Loudness(), silence);

    AudioSettingManager::Instance()->ChangeAudioGroupVolume(Master, 1);
    game.Run(1);
    EXPECT_GT(Loudness(), 0.02f);
}

TEST_F(AudioManagerTest, EachMusicLoopComesRoundToTheSampleAndIsNotRestarted) {
    StartAudio();
    // At four frames a second each frame covers a quarter of a second of sound, so the streamed
    // clip has to be supplied in large pieces without a gap.
    game.framesPerSecond = 4;
    for (const char* name : {"Menu", "Level"}) {
        const SoundPtr sound =
            AudioLightweightManager::Instance()->GetAudioSoundInfo(AudioSoundReference("Music", name));
        ASSERT_TRUE(sound->audioClip->IsStreamed());
        Music(name);
        game.Run(1);
        const std::vector<Vec2> first = Record(game, 1);
        // Asks for the music that is already playing. A restart would break the comparison below,
        // because the second recording has to continue exactly where the first one ended.
        Music(name);
        const std::vector<Vec2> rest = Record(game, sound->audioClip->Length() + 1);

        // The start of the first recording comes round after FrameCount samples, and the second
        // recording begins first.size() samples after that start. With a loop of 1000 samples and
        // 100 recorded, the match begins at rest[900]. The extra second recorded above leaves room
        // for the whole comparison.
        const size_t again = sound->audioClip->FrameCount() - first.size();
        float worst = 0, loudest = 0;
        for (size_t i = 0; i < first.size(); ++i) {
            worst = std::max(worst, Length(first[i] - rest[again + i]));
            loudest = std::max(loudest, Length(first[i]));
        }
        EXPECT_LT(worst, 0.001f) << name;
        // Two silent recordings would also match, so the music has to be loud enough somewhere.
        EXPECT_GT(loudest, 0.1f) << name;
    }
}

TEST_F(AudioManagerTest, GoingBackInTheMiddleOfACrossFadeEndsOnTheLastRequest) {
    StartAudio();
    // Each request comes 0.2 seconds after the last, while the fade before it is still running.
    // "Level" is thus asked for again while it fades out, and it must end as the one in use, with
    // "Menu" let go.
    for (const char* name : {"Level", "Menu", "Level"}) {
        Music(name);
        game.Run(0.2);
    }
    game.Run(1);
    Ref<AudioSourceScr> voice;
    EXPECT_TRUE(
        AudioLightweightManager::Instance()->TryGetUsing_AudioSourceScr(AudioSoundReference("Music", "Level"), voice));
    EXPECT_FALSE(
        AudioLightweightManager::Instance()->TryGetUsing_AudioSourceScr(AudioSoundReference("Music", "Menu"), voice));
}

TEST_F(AudioManagerTest, EverySoundThatContentNamesPlaysAtItsFirstRequest) {
    StartAudio();
    // Effects are named in the same "Group/Name" form as sounds, so their entries are cut from the
    // text before the search.
    const std::regex named(R"re("(Music|Ui|Fight)/(\w+)")re"), effect(R"re("effect":\s*"[^"]*")re");
    int count = 0;
    for (const char* folder : {"templates", "scenes"}) {
        for (const std::string& key : Assets::List(folder)) {
            const std::string text = std::regex_replace(Assets::Bytes(key), effect, "");
            for (std::sregex_iterator found(text.begin(), text.end(), named), end; found != end; ++found, ++count) {
                // No load or frame comes between the requests, so a sound that was not loaded in
                // advance would fail here.
                EXPECT_TRUE(AudioLightweightManager::Instance()->Play(AudioSoundReference((*found)[1], (*found)[2])))
                    << key << ": " << found->str();
            }
        }
    }
    // Guards against a search that matches nothing, which would let the loop pass without playing
    // a sound.
    EXPECT_GT(count, 20);
    // All at once, and still nothing clips.
    EXPECT_TRUE(std::ranges::all_of(Record(game, 1), [](Vec2 sample) { return std::abs(sample.x) <= 1.001f; }));
}

TEST_F(AudioManagerTest, AQualityPresetReopensTheOutputAndTheMusicGoesOn) {
    StartAudio();
    Music("Menu");
    game.Run(1);
    AudioSettingManager::Instance()->Data()->audioQuality = SettingSys::AudioSetting::AudioQuality::Low;
    AudioSettingManager::Instance()->UpdateQuality();
    EXPECT_TRUE(game.Logged("UpdateQuality: True") && game.Logged("OnAudioConfigurationChanged: False"));
    EXPECT_GT(Loudness(), 0.02f);
}

TEST_F(AudioManagerTest, TheTrialComponentDrivesItsSound) {
    StartAudio();
    auto& trial = game.Spawn(R"({"TestLightweightSystem": {"audioSoundReference": "Music/Menu"}})")
                      .Require<TestLightweightSystem>();
    using Trial = TestLightweightSystem;
    // The steps build on one another and depend on their order: Resume needs the Pause before it,
    // and FadeIn the FadeOut. The flag tells whether sound is expected after the step.
    const std::pair<void (Trial::*)(), bool> steps[] = {
        {&Trial::Play, true},   {&Trial::Pause, false},     {&Trial::Resume, true}, {&Trial::FadeOut, false},
        {&Trial::FadeIn, true}, {&Trial::CrossAudio, true}, {&Trial::Stop, false},
    };
    for (const auto& step : steps) {
        (trial.*step.first)();
        // This recording is thrown away. It gives a fade time to finish, so that Loudness measures
        // the state after it.
        Record(game, 0.6);
        EXPECT_EQ(Loudness() > silence, step.second) << "step " << &step - steps;
    }
}

TEST_F(AudioManagerTest, AMissingMixerIsAnErrorAtTheStart) {
    StartAudio(R"({"template": "managers/audio", "AudioMixerManager": {"audioMixer": null}})");
    EXPECT_THAT(game.TakeErrors(), testing::HasSubstr("has no audioMixer"));
    // The error was taken out above. Focus and volume changes without a mixer must not add
    // another, so the second TakeErrors has to be empty.
    game->SetFocus(false);
    AudioSettingManager::Instance()->ChangeAudioGroupVolume(SFX, 0);
    game.Frames(2);
    EXPECT_EQ(game.TakeErrors(), "");
}

}  // namespace
}  // namespace MySystem::GameElementSys::AudioSys
