/*
 * Checks how written scores become notes and then sound. Short made-up sources cover the notation,
 * looping, repeatability and error messages, and the shipped sounds are decoded to measure their
 * peaks and ends.
 */
#include "bake/sound/Notation.h"
#include "bake/sound/Score.h"
#include "engine/assets/Assets.h"
#include "engine/audio/SoundFile.h"
#include "tools/ArtFolder.h"

namespace Bake {
namespace {

using ScoreTest = ArtFolder;

TEST_F(ScoreTest, ReadsChordsHoldsRestsAndTransposedRepeats) {
    SourceFolder folder =
        Folder({{"s", R"({"step": 1, "patterns": {"p": "A4+C#5 - . Bb3 |"}, "play": [". p", "p-2*2"]})"}});
    const Phrase phrase = ReadPhrase(folder.Open("s"));
    std::string notes;
    for (const Note& note : phrase.notes) notes += fmt::format("{}@{}:{} ", note.key, note.start, note.length);
    // Each entry is key@start:length, with keys in semitones from A4 and times in beats. The rest
    // in "play" moves the first pattern to beat 4, and the hold makes its chord 2 long. The two
    // repeats start at 8 and 12, two semitones lower, so 0, 4 and -11 become -2, 2 and -13.
    EXPECT_EQ(notes, "0@4:2 4@4:2 -11@7:1 -2@8:2 2@8:2 -13@11:1 -2@12:2 2@12:2 -13@15:1 ");
    EXPECT_EQ(phrase.length, 16);
}

TEST_F(ScoreTest, ALoopIsInTuneAndRingsOnIntoItsOwnBeginning) {
    SourceFolder folder = Folder(
        {{"s",
          R"({"loop": true, "tempo": 120, "step": 1, "notes": ". . . A5", "instrument": {"wave": "sine", "decay": 2}})"}});
    const Signal signal = BuildSound(folder, "s");
    // Four beats at tempo 120 last 2 seconds. The note starts at 1.5 and rings longer than that,
    // yet the signal does not grow.
    ASSERT_EQ(signal.size(), FramesIn(2));
    int cycles = 0;
    // The first half second holds only rests, so what sounds there is the tail of A5. At 880 Hz it
    // rises through zero 440 times.
    for (size_t i = 1; i <= FramesIn(0.5); ++i) cycles += signal[i - 1].x < 0 && signal[i].x >= 0;
    EXPECT_NEAR(cycles, 440, 1);
}

TEST_F(ScoreTest, BakesToTheSameBytesEveryTime) {
    SourceFolder folder = Folder({{"s", R"({"reverb": 1, "instrument": {"wave": "noise"}})"}});
    const std::string ogg = ToOgg(BuildSound(folder, "s"));
    // Comparing inside EXPECT_TRUE keeps a failure from printing the binary data.
    EXPECT_TRUE(ogg == ToOgg(BuildSound(folder, "s")));
}

TEST_F(ScoreTest, NamesWhatIsWrongWithASource) {
    // A step is a quarter of a beat unless the source sets it, so "x . . |" fills 0.75 beats of
    // its bar, and a lone "x" lasts 0.25.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"instrument": {"wave": "sine"}, "notes": "x . . |"})", "s.json/notes: a bar is not four beats long"},
        {R"({"instrument": {"wave": "sine"}, "notes": "H4"})", "\"H4\" is not a note"},
        {R"({"instrument": {"wave": "sine"}, "notes": ". ."})", "is silent"},
        {R"({"instrument": {"wave": "sine", "hz": [[0, 0]]}})", "hz/0: expected a value above 0"},
        {R"({"instrument": {"wave": "sine", "decoy": 1}})", "decoy: unknown key"},
        {R"({"loop": true, "tracks": {"a": {"instrument": {"wave": "saw"}}, "b": {"notes": "x"}}})",
         "b: lasts 0.25 beats"},
    };
    for (const auto& [text, complaint] : cases) {
        SourceFolder folder = Folder({{"s", text}});
        EXPECT_THAT(ErrorOf([&] { BuildSound(folder, "s"); }), testing::HasSubstr(complaint));
    }
}

TEST_F(ScoreTest, NoShippedSoundClipsOrEndsInAClick) {
    for (const char* folder : {"sounds", "music"}) {
        ASSERT_FALSE(Assets::List(folder).empty());
        for (const std::string& key : Assets::List(folder)) {
            SoundFile file(Assets::Path(key));
            std::vector<int16_t> samples(file.FrameCount() * file.Channels());
            file.Read(samples);
            const auto [lowest, highest] = std::ranges::minmax(samples);
            // The peak must be well above silence and short of full scale at 32767. Negating the
            // lowest sample gives an int, so even -32768 does not overflow.
            EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(16000), testing::Lt(32000))) << key;
            // Samples are interleaved, so this compares the first channel at both ends: with 100
            // stereo frames, sample 0 with sample 198.
            EXPECT_NEAR(samples.front(), samples[samples.size() - file.Channels()], 600) << key;
        }
    }
}

}  // namespace
}  // namespace Bake
