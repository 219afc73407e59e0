/*
 * Plays generated tones through AudioSource and measures what comes out of a loopback output in
 * place of a loudspeaker. Tone writes a WAV file and loads it, Source puts the clip on a spawned
 * object, and Listen or Record returns the level or samples of both channels. Levels are mostly
 * compared with an earlier measurement, so few tests depend on an absolute loudness. Mixer groups,
 * damaged files and a missing device are covered as well.
 */
#include <sndfile.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/platform/Files.h"
#include "support/Listening.h"

namespace Engine {
namespace {

class AudioSourceTest : public testing::Test {
protected:
    /// 400 Hz at half of full scale.
    std::shared_ptr<AudioClip> Tone(double seconds, int channels = 1) {
        // The name is made of length and channels, so asking for the same tone again writes the
        // same file anew.
        const std::filesystem::path file = app.DataFolder() / fmt::format("{}x{}.wav", seconds, channels);
        std::vector<float> samples(std::lround(seconds * 44100) * channels);
        for (size_t i = 0; i < samples.size(); ++i) {
            // Samples of all channels alternate, so dividing by their number gives each channel of
            // a frame the same value.
            const size_t frame = i / channels;
            samples[i] = 0.5f * std::sin(double(frame) * 400 / 44100 * 2 * M_PI);
        }
        SF_INFO info{.samplerate = 44100, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
        SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
        sf_write_float(sound, samples.data(), std::ssize(samples));
        // The file must be closed before it is loaded, so that its header and data are complete.
        sf_close(sound);
        return Loaded(file);
    }

    std::shared_ptr<AudioClip> Loaded(const std::filesystem::path& file) {
        auto clip = std::make_shared<AudioClip>(file);
        clip->LoadData();
        // Lets a frame pass after the request, so that tests can look at the load state straight
        // away.
        app.Frames();
        return clip;
    }

    // The fields are the inside of the component's JSON object. The clip is set afterwards, so it
    // is not there yet while the object is spawned.
    AudioSource& Source(std::shared_ptr<AudioClip> clip, std::string_view fields = "") {
        AudioSource& source = app.Spawn(fmt::format(R"({{"AudioSource": {{{}}}}})", fields)).Require<AudioSource>();
        source.clip = std::move(clip);
        return source;
    }

    TestApp app;
};

TEST_F(AudioSourceTest, IsHeardAfterItsDelayAndNotWhilePaused) {
    AudioOutput::OpenLoopback();
    AudioSource& source = Source(Tone(1));
    source.Play(0.5f);
    EXPECT_LT(Length(Listen(app, 0.4)), silence);
    app.Run(0.1);
    const float full = Length(Listen(app));
    EXPECT_GT(full, 0.2f);

    source.Pause();
    // Two seconds exceed the whole tone. If it ran on silently during a pause, nothing would be
    // left for the measurement after it.
    EXPECT_LT(Length(Listen(app, 2)), silence);
    source.Unpause();
    AudioListener::SetPaused(true);
    EXPECT_LT(Length(Listen(app, 2)), silence);
    AudioListener::SetPaused(false);
    ASSERT_TRUE(AudioOutput::Reset({.sampleRate = 48000}));
    source.volume = 0.5f;
    // Also shows that the sound survives the change of sample rate.
    EXPECT_NEAR(Length(Listen(app)), full / 2, 0.01f);

    source.SetEnabled(false);
    EXPECT_LT(Length(Listen(app)), silence);
}

TEST_F(AudioSourceTest, TakesTheSameFramesWithAndWithoutADevice) {
    AudioSource& source = Source(Tone(1.01), R"("pitch": 2)");
    Time::SetScale(0);
    const auto framesPlayed = [&] {
        int frames = 0;
        // The limit of 100 frames ends the loop even if the source never stops.
        for (source.Play(); source.IsPlaying() && frames < 100; ++frames) app.Frames();
        return frames;
    };
    // At pitch 2 the tone lasts 0.505 s, which is 30.3 frames of 1/60 s, so it ends in the 31st.
    // The time scale of 0 must not hold it up.
    EXPECT_EQ(framesPlayed(), 31);
    AudioOutput::OpenLoopback();
    EXPECT_EQ(framesPlayed(), 31);
    EXPECT_LT(Length(Listen(app)), silence);
}

TEST_F(AudioSourceTest, IsHeardFromItsSideOfTheCameraAndFainterFromAfar) {
    AudioOutput::OpenLoopback();
    // It faces +x, so +z is on its left.
    app.Spawn(R"({"position": [10, 0, 0], "rotation": 90, "Camera": {}})");
    const auto heard = [&](Vec3 position, std::string_view fields, int channels = 1) {
        AudioSource& source = Source(Tone(1, channels), fields);
        source.Owner().SetPosition(position);
        source.Play();
        const Vec2 level = Listen(app);
        source.Stop();
        return level;
    };
    const char* placed = R"("spatialBlend": 1, "minDistance": 4)";
    const Vec2 left = heard({12, 0, 3}, placed), right = heard({12, 0, -3}, placed), far = heard({26, 0, 0}, placed);
    EXPECT_GT(left.x, 2 * left.y);
    EXPECT_GT(right.y, 2 * right.x);
    const Vec2 unplaced = heard({12, 0, 300}, "");
    EXPECT_NEAR(unplaced.x, unplaced.y, 0.001f);
    // The source is 16 away from the camera and minDistance is 4, so 4 / 16 leaves a quarter of
    // the level. In the linear case below, 16 lies beyond maxDistance.
    EXPECT_NEAR(far.x, unplaced.x / 4, 0.005f);
    EXPECT_LT(Length(heard({26, 0, 0}, R"("spatialBlend": 1, "rolloffMode": "Linear", "maxDistance": 15)")), silence);
    for (const int channels : {1, 2}) {
        const Vec2 panned = heard({12, 0, -3}, R"("stereoPan": -1)", channels);
        EXPECT_GT(panned.x, 10 * panned.y) << channels;
    }
}

TEST_F(AudioSourceTest, LoopsWithoutAGapOrAClick) {
    AudioOutput::OpenLoopback();
    // Both lengths hold whole periods of 400 Hz, 100 and 4200, so the wave fits together where the
    // loop closes. The second is long enough to be streamed.
    for (const double seconds : {0.25, 10.5}) {
        AudioSource& source = Source(Tone(seconds), R"("loop": true)");
        ASSERT_EQ(source.clip->IsStreamed(), seconds > 10);
        source.Play();
        app.Run(0.1);
        // Twice the length and 4 s more take in at least two passes over the seam.
        const std::vector<Vec2> samples = Record(app, 2 * seconds + 4);
        // Any three samples of an unbroken tone are related like this.
        const float factor = 2 * std::cos(2 * pi * 400 / 44100);
        float worst = 0;
        // A gap or a click breaks the relation at the samples around it. Pure silence would
        // satisfy it, which is why the level is checked afterwards.
        for (size_t i = 2; i < samples.size(); ++i) {
            worst = std::max(worst, std::abs(samples[i].x - factor * samples[i - 1].x + samples[i - 2].x));
        }
        EXPECT_LT(worst, 0.001f) << seconds;
        EXPECT_GT(Length(Listen(app)), 0.2f) << seconds;
        source.Stop();
    }
}

TEST_F(AudioSourceTest, AMixerGroupTurnsDownAllThatIsBelowIt) {
    Assets::Provide("mixer",
                    R"({"master": {"name": "All", "parameter": "All", "groups": [{"name": "Sub", "volume": -6.02}]}})");
    AudioOutput::OpenLoopback();
    AudioSource& source = Source(Tone(5));
    source.Play();
    const float full = Listen(app).x;
    source.outputGroup = Assets::Load<AudioMixerGroup>("mixer#Sub");
    AudioMixer& mixer = *Assets::Load<AudioMixer>("mixer");
    EXPECT_TRUE(mixer.SetParameter("All", -20));
    // The group's own -6.02 dB halves the level and the master's -20 dB leaves a tenth of that, so
    // 1/20 in all.
    EXPECT_NEAR(Listen(app).x, full / 20, 0.001f);
    mixer.ClearParameter("All");
    EXPECT_NEAR(Listen(app).x, full / 2, 0.001f);
    EXPECT_FALSE(mixer.SetParameter("", -20));
    EXPECT_THAT(ErrorOf([] { Assets::Load<AudioMixerGroup>("mixer#Other"); }),
                testing::HasSubstr("no such mixer group"));
}

TEST_F(AudioSourceTest, AGroupGivesWayWhileItsDuckerCanBeHeard) {
    Assets::Provide(
        "mixer",
        R"({"master": {"groups": [{"name": "Music", "duckedBy": "Jingle", "duckVolume": -20}, {"name": "Jingle"}]}})");
    AudioOutput::OpenLoopback();
    const auto music = Assets::Load<AudioMixerGroup>("mixer#Music");
    // It plays from the start but at volume 0. Only when it becomes audible may the music go down,
    // by 20 dB to 0.1.
    AudioSource& jingle = Source(Tone(1), R"("outputGroup": "mixer#Jingle", "volume": 0)");
    jingle.Play();
    app.Run(0.3);
    EXPECT_EQ(music->Gain(), 1);
    jingle.volume = 1;
    app.Run(0.3);
    EXPECT_FLOAT_EQ(music->Gain(), 0.1f);
    // The jingle ends after 0.4 s of this, and the rest is time for the music to return to exactly
    // 1.
    app.Run(2);
    EXPECT_EQ(music->Gain(), 1);
}

TEST_F(AudioSourceTest, ADamagedClipIsAFailedLoadThatNamesItsFile) {
    const std::filesystem::path file = app.DataFolder() / "damaged.ogg";
    const std::string music = Assets::Bytes("music/menu.ogg");
    for (const std::string& bytes : {std::string(), std::string("no sound at all"), music.substr(0, 2000)}) {
        Files::Write(file, bytes);
        AudioSource& source = Source(Loaded(file));
        EXPECT_EQ(source.clip->LoadState(), AudioLoadState::Failed);
        EXPECT_THAT(app.TakeErrors(), testing::HasSubstr("damaged.ogg"));
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
    }

    // The file still holds the last damaged bytes, so this load fails too. The same clip must then
    // load once the content is good, even though WAV data now lies under an .ogg name.
    const std::shared_ptr<AudioClip> clip = Loaded(file);
    Files::Write(file, Assets::Bytes("sounds/click.wav"));
    clip->LoadData();
    app.Frames();
    EXPECT_EQ(clip->LoadState(), AudioLoadState::Loaded);
}

TEST_F(AudioSourceTest, AStreamThatBreaksOffIsReportedOnce) {
    AudioOutput::OpenLoopback();
    AudioSource& source = Source(Tone(11), R"("loop": true)");
    // Cut after loading, so the clip still expects 11 s. At 88200 bytes a second little more than
    // 1.1 s remain, and the loop can meet the break several times within the 4 s.
    resize_file(source.clip->File(), 100'000);
    source.Play();
    app.Run(4);
    EXPECT_EQ(std::ranges::count(app.TakeErrors(), '\n'), 1);
    EXPECT_TRUE(source.IsPlaying());
}

TEST(AudioOutputDeathTest, WithoutADeviceThereIsAWarningAndTheGameGoesOn) {
    // OpenAL chooses its driver once in a process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto warns = [] {
        // Has to happen before OpenAL starts. The "threadsafe" style runs this statement in a
        // freshly started process, where no earlier test has made OpenAL choose a driver.
        setenv("ALSOFT_DRIVERS", "none", 1);
        TestApp app;
        AudioOutput::OpenDevice();
        app.Frames(3);
        return app.Logged("Playing without sound") && app.TakeErrors().empty();
    };
    EXPECT_EXIT(std::_Exit(warns() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Engine
