/*
 * Renders a score into one finished stereo signal. BuildSound takes each track through ReadPhrase
 * and RenderNotes, evens out its loudness, and adds it to the dry mix and to the shared inputs of
 * the reverb and the echo. Once all tracks are in, the effects join the mix, which is then freed
 * of offset, wrapped into a loop or trimmed, and brought to its final peak. One random generator,
 * seeded from the name, serves all tracks in turn, so their order affects the result.
 */
#include "bake/sound/Score.h"

#include "bake/sound/Notation.h"
#include "bake/sound/SoundLayer.h"

namespace Bake {

namespace {

/// Leaves room for what lossy encoding and resampling add.
constexpr float highestPeak = 0.85f;

constexpr std::array<std::string_view, 6> scoreKeys{"tempo", "swing", "loop", "room", "squeeze", "tracks"};
constexpr std::array<std::string_view, 11> trackKeys{"instrument", "pitch", "step",   "notes", "patterns", "play",
                                                     "level",      "pan",   "reverb", "echo",  "duck"};

struct Timing {
    /// Swing puts off every second sixteenth by a share of its length.
    double SecondsAt(double beat) const {
        // The delay grows from nothing on an eighth to its most halfway to the next, then shrinks
        // again, so eighths stay in place. With a swing of 0.2 and beats of 0.5 s, beat 0.25 comes
        // at (0.25 + 0.05) * 0.5 = 0.15 s instead of 0.125 s.
        const double withinEighth = std::fmod(beat, 0.5);
        return (beat + swing * std::min(withinEighth, 0.5 - withinEighth)) * beatSeconds;
    }

    double beatSeconds, swing;
};

/// Each sound has noise of its own, so that variants differ, and has the same in every bake.
RandomGenerator NoiseOf(std::string_view name) {
    uint64_t seed = 1;
    // Unsigned overflow simply wraps, and the cast gives the same seed whether or not char is
    // signed.
    for (const char letter : name) seed = seed * 131 + static_cast<uint8_t>(letter);
    return RandomGenerator(seed);
}

void RenderNotes(Signal& mix, SourceFolder& folder, const Source& track, const Phrase& phrase, Timing timing,
                 RandomGenerator& chance) {
    const Source named = track["instrument"];
    std::vector<SoundLayer> layers;
    for (const Source& layer : (named.IsText() ? folder.Open("instruments")[named.Text()] : named).Items())
        layers.emplace_back(layer);

    // Music repeats itself, so most notes have been heard before.
    std::map<std::pair<int, float>, Signal> rendered;
    for (const Note& note : phrase.notes) {
        // Strength and start are not part of the key because they are applied only when mixing. A
        // repeated note is therefore the same recording, noise included, and draws nothing from
        // the generator.
        const auto [entry, isNew] = rendered.try_emplace({note.key, note.length});
        if (isNew) {
            const float hz = 440 * std::exp2(static_cast<float>(note.key) / 12);
            const float seconds = static_cast<float>(note.length * timing.beatSeconds);
            for (const SoundLayer& layer : layers)
                layer.Render(entry->second, hz, seconds, track.Number("pitch", 1), chance);
        }
        MixIn(mix, entry->second, FramesIn(timing.SecondsAt(note.start)), Vec2(note.strength));
    }
}

/// Turns the track down on every beat and lets it swell back, which leaves room for the kick drum.
void Duck(Signal& signal, float depth, Timing timing) {
    for (size_t frame = 0; frame < signal.size(); ++frame) {
        const float inBeat =
            static_cast<float>(glm::fract(static_cast<double>(frame) / sampleRate / timing.beatSeconds));
        // A depth of 0.6 leaves 0.4 of the level on the beat, and all of it from 0.55 to 0.97 of
        // the way to the next. The second step goes down again before the beat, as a sudden drop
        // would click.
        signal[frame] *= 1 - depth * (1 - glm::smoothstep(0.0f, 0.55f, inBeat) + glm::smoothstep(0.97f, 1.0f, inBeat));
    }
}

void RemoveOffset(Signal& signal) {
    Vec2 offset(0);
    // The offset follows the signal through a low-pass at 25 Hz and is then subtracted, which
    // leaves a high-pass. It is updated first, from the frame as it still was.
    for (Vec2& frame : signal) frame -= offset += (frame - offset) * (2 * pi * 25 / sampleRate);
}

/// What rings on after the end is heard at the beginning, so a loop has no seam.
void WrapRound(Signal& signal, size_t length) {
    // The remainder lets a tail go round more than once: in a loop of 100 frames, frame 230 is
    // added to frame 30.
    for (size_t frame = length; frame < signal.size(); ++frame) signal[frame % length] += signal[frame];
    signal.resize(length, Vec2(0));
}

void TrimSilence(Signal& signal) {
    // The loop stops at the loudest frame at the latest, and at once if all is zero, since nothing
    // is below a floor of 0. The signal must not be empty.
    const float floor = Peak(signal) / 500;
    while (Length(signal.back()) < floor) signal.pop_back();
    const size_t fade = std::min(signal.size(), FramesIn(0.01));
    for (size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / fade;
}

/// Rounds off the highest peaks, which makes the rest louder.
void Master(Signal& signal, float squeeze) {
    // The peak is scaled to `drive` and so comes out at exactly 0.85. A squeeze of 0 becomes 0.01,
    // where tanh is almost a straight line; with 2, a sample at half the peak ends near 0.67
    // instead of 0.425.
    const float drive = std::max(squeeze, 0.01f), input = drive / Peak(signal), output = highestPeak / std::tanh(drive);
    for (Vec2& frame : signal) frame = glm::tanh(frame * input) * output;
}

}  // namespace

Signal BuildSound(SourceFolder& folder, const std::string& name) {
    const Source score = folder.Open(name);
    const bool isOneTrack = !score.Has("tracks"), isLoop = score.Flag("loop");
    score.Allow(scoreKeys,
                isOneTrack ? std::span<const std::string_view>(trackKeys) : std::span<const std::string_view>());
    const Timing timing{60.0 / (score.Has("tempo") ? score["tempo"].Count(20) : 60), score.Number("swing", 0)};
    RandomGenerator chance = NoiseOf(name);

    Signal signal, mix, toReverb, toEcho;
    std::optional<float> beats;
    for (const auto& [title, track] : isOneTrack ? std::vector{std::pair(name, score)} : score["tracks"].Members()) {
        if (!isOneTrack) track.Allow(trackKeys);
        const Phrase phrase = ReadPhrase(track);
        // Wrapping uses a single length for the whole mix, so the tracks of a loop must agree on
        // it.
        if (isLoop && beats && beats != phrase.length)
            track.Fail(fmt::format("lasts {} beats, and those before it {}", phrase.length, *beats));
        beats = phrase.length;

        signal.clear();
        RenderNotes(signal, folder, track, phrase, timing, chance);
        // Measured before ducking, so that the division below does not make up for what Duck takes
        // away. A silent track has to fail here, or the gain would be infinite.
        const float loudness = Loudness(signal);
        if (loudness == 0) track.Fail("is silent");
        if (track.Has("duck")) Duck(signal, track["duck"].Number(), timing);
        const float pan = track.Number("pan", 0);
        // A level of 0 brings every track to a loudness of 1, and -20 to a tenth of that. A pan of
        // 0.5 gives gains of 0.5 on the left and 1.5 on the right.
        const Vec2 gain = Vec2(1 - pan, 1 + pan) * std::pow(10.0f, track.Number("level", 0) / 20) / loudness;
        MixIn(mix, signal, 0, gain);
        if (track.Has("reverb")) MixIn(toReverb, signal, 0, gain * track["reverb"].Number());
        if (track.Has("echo")) MixIn(toEcho, signal, 0, gain * track["echo"].Number());
    }
    if (mix.empty()) score.Fail("has no tracks");
    if (!toEcho.empty()) MixIn(mix, Echo(toEcho, static_cast<float>(0.75 * timing.beatSeconds)), 0, Vec2(1));
    if (!toReverb.empty()) MixIn(mix, Reverb(toReverb, std::max(score.Number("room", 0.6f), 0.1f)), 0, Vec2(1));

    RemoveOffset(mix);
    isLoop ? WrapRound(mix, FramesIn(timing.SecondsAt(*beats))) : TrimSilence(mix);
    // This comes last because wrapping the tail round can raise the peak.
    Master(mix, score.Number("squeeze", 0));
    return mix;
}

}  // namespace Bake
