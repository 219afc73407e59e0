/*
 * Synthesises one layer of an instrument. The constructor reads and checks the settings once;
 * Render is const and keeps its voices and filter to itself, so one layer can serve many notes.
 * For each frame, Render sums the voices from Oscillate, filters the sum, applies the envelope
 * from Level, and then distorts the result. Pitch, FM depth and filter cutoff come from sweeps
 * that are sampled once per block.
 */
#include "bake/sound/SoundLayer.h"

namespace Bake {

namespace {

constexpr float turn = 2 * pi;
/// Frequencies and filters are set anew once in this many frames.
constexpr size_t blockFrames = 16;

/// Rounds off a jump of the wave at phase 0, which would otherwise fold back as a whistle.
float SmoothedJump(float phase, float step) {
    // Just after the jump this goes from -1 to 0, and just before it from 0 to 1. Subtracted from
    // the saw, it makes both ends meet at 0. With a step of 0.1, phase 0.05 gives -0.25, so the
    // saw is -0.65 there instead of -0.9.
    if (phase < step) return -(phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step) return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - SmoothedJump(phase, step);
}

/// A two-pole state-variable filter, which stays stable while it is swept.
struct Filter {
    void Tune(float hz, float resonance) {
        // The tangent runs off to infinity at half the sample rate, so the cutoff stops at 0.45 of
        // the rate, or 19845 Hz.
        warp = std::tan(pi * std::min(hz / sampleRate, 0.45f));
        damping = 1 / resonance;
        scale = 1 / (1 + warp * (warp + damping));
    }

    /// The low, band and high parts.
    std::array<Vec2, 3> Split(Vec2 input) {
        // Both results use the state left by the previous frame, so `first` and `second` may
        // change only after them. The three parts returned add up to the input.
        const Vec2 band = scale * (first + warp * (input - second));
        const Vec2 low = second + warp * band;
        first = 2.0f * band - first;
        second = 2.0f * low - second;
        return {low, damping * band, input - damping * band - low};
    }

    float warp = 0, damping = 0, scale = 0;
    Vec2 first{0}, second{0};
};

// Zero is refused as well, so a setting whose default is 0, such as "sustain" or "drive", is
// switched off by leaving it out.
float Positive(const Source& source) {
    if (source.Number() <= 0) source.Fail("expected a number above 0");
    return source.Number();
}

}  // namespace

SoundLayer::Sweep::Sweep(const Source& source) {
    std::vector<Curve::Key> keys;
    for (const Source& key : source.Items()) {
        const Vec2 pair = key.Pair();
        // The logarithm below needs a value above 0. It is also what makes a sweep move by ratios:
        // midway between the logarithms of 200 and 800 lies that of 400, not 500.
        if (pair.y <= 0) key.Fail("expected a value above 0");
        keys.push_back({pair.x, std::log(pair.y)});
    }
    logarithm = Curve(std::move(keys));
}

SoundLayer::SoundLayer(const Source& source) {
    source.Allow({"wave",    "hz",      "ratio",   "voices",   "detune",   "vibrato",   "tremolo",
                  "fmRatio", "fmDepth", "lowpass", "bandpass", "highpass", "resonance", "drive",
                  "start",   "attack",  "decay",   "sustain",  "release",  "gain"});
    static const std::map<std::string, Wave> waves{{"sine", Wave::Sine},
                                                   {"triangle", Wave::Triangle},
                                                   {"saw", Wave::Saw},
                                                   {"square", Wave::Square},
                                                   {"noise", Wave::Noise}};
    if (!waves.contains(source["wave"].Text())) source["wave"].Fail("no such wave");
    wave = waves.at(source["wave"].Text());

    // A layer with "hz" sounds the same pitch whatever the note, and its "ratio" is not read.
    followsNote = !source.Has("hz");
    if (!followsNote || source.Has("ratio")) frequency = Sweep(source[followsNote ? "ratio" : "hz"]);
    if (source.Has("voices")) voices = source["voices"].Count(1);
    detune = source.Number("detune", 0);
    if (source.Has("vibrato")) vibrato = source["vibrato"].Pair();
    if (source.Has("tremolo")) tremolo = source["tremolo"].Pair();
    fmRatio = source.Number("fmRatio", 0);
    if (source.Has("fmDepth")) fmDepth = Sweep(source["fmDepth"]);

    for (const auto& [key, kind] :
         {std::pair{"lowpass", Pass::Low}, {"bandpass", Pass::Band}, {"highpass", Pass::High}}) {
        if (!source.Has(key)) continue;
        if (pass != Pass::All) source.Fail("has more than one filter");
        pass = kind;
        cutoff = Sweep(source[key]);
    }

    const auto positive = [&](std::string_view key, float absent) {
        return source.Has(key) ? Positive(source[key]) : absent;
    };
    resonance = positive("resonance", 0.7f);
    drive = positive("drive", 0);
    start = positive("start", 0);
    attack = positive("attack", 0.001f);
    decay = positive("decay", 0.3f);
    sustain = positive("sustain", 0);
    release = positive("release", 0.08f);
    gain = positive("gain", 1);
}

float SoundLayer::Level(float time, float heldFor) const {
    // Nearly 60 decibels in the time given, and then exactly nothing.
    const auto dying = [](float share) { return share < 1 ? std::exp(-4 * share) * (1 - share) : 0; };
    // The attack is a smooth curve from 0 to 1, and the decay then falls from 1 to `sustain`.
    // Halfway through, exp(-2) * 0.5 leaves about 0.07 of the way to go.
    const float rising = time / attack;
    float level = rising < 1 ? rising * rising * (3 - 2 * rising) : Lerp(sustain, 1.0f, dying((time - attack) / decay));
    // The release multiplies whatever level has been reached, so a note let go during its attack
    // or decay does not jump. Without sustain, the time held makes no difference.
    if (sustain > 0 && time > heldFor) level *= dying((time - heldFor) / release);
    return level * (1 - tremolo.y * (0.5f - 0.5f * std::cos(turn * tremolo.x * time)));
}

// Only the sine uses `bend`, so the FM settings change nothing in the other waves.
float SoundLayer::Oscillate(float phase, float step, float bend, RandomGenerator& chance) const {
    switch (wave) {
        case Wave::Sine: return std::sin(turn * phase + bend);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Saw: return Saw(phase, step);
        // The slopes of two saws half a turn apart cancel out, leaving -1 for the first half and 1
        // for the second, with both jumps smoothed.
        case Wave::Square: return Saw(phase, step) - Saw(glm::fract(phase + 0.5f), step);
        case Wave::Noise: return chance.Range(-1.0f, 1.0f);
    }
    return 0;
}

void SoundLayer::Render(Signal& mix, float noteHz, float seconds, float pitch, RandomGenerator& chance) const {
    struct Voice {
        float tuning, phase, fmPhase;
        Vec2 gain;
    };
    std::vector<Voice> chorus;
    for (int i = 0; i < voices; ++i) {
        // Voices spread evenly from -1 to 1, in tuning as in place: three of them with a detune of
        // 10 lie at -10, 0 and 10 cents. The outermost left one has gains of 1.7 and 0.3 before
        // the division, which keeps the loudness about the same for any number of voices.
        const float side = voices > 1 ? 2.0f * i / (voices - 1) - 1 : 0;
        const Vec2 gains = Vec2(1 - 0.7f * side, 1 + 0.7f * side) / std::sqrt(static_cast<float>(voices));
        chorus.push_back({std::exp2(side * detune / 1200), i > 0 ? glm::fract(chance.Value()) : 0, 0, gains});
    }

    // These are the times at which Level reaches 0, so the note is not cut off.
    Signal note(FramesIn(sustain > 0 ? seconds + release : attack + decay));
    Filter filter;
    float baseStep = 0, depth = 0;
    for (size_t frame = 0; frame < note.size(); ++frame) {
        const float time = static_cast<float>(frame) / sampleRate;
        // Frame 0 is a multiple too, so pitch and filter are set before their first use.
        if (frame % blockFrames == 0) {
            // As a player's does, the vibrato sets in gradually.
            const float cents = vibrato.y * std::sin(turn * vibrato.x * time) * Clamp01(time * vibrato.x / 2);
            const float hz = frequency.At(time) * (followsNote ? noteHz : 1) * pitch * std::exp2(cents / 1200);
            baseStep = hz / sampleRate;
            depth = fmDepth.At(time);
            filter.Tune(cutoff.At(time) * pitch, resonance);
        }
        Vec2 sample(0);
        for (Voice& voice : chorus) {
            const float step = baseStep * voice.tuning;
            const float bend = fmRatio > 0 ? depth * std::sin(turn * voice.fmPhase) : 0;
            sample += voice.gain * Oscillate(voice.phase, step, bend, chance);
            voice.phase = glm::fract(voice.phase + step);
            voice.fmPhase = glm::fract(voice.fmPhase + step * fmRatio);
        }
        // Pass::All is 0, so Low, Band and High come to the indices 0 to 2 in the order that Split
        // returns them.
        if (pass != Pass::All) sample = filter.Split(sample)[static_cast<int>(pass) - 1];
        sample *= Level(time, seconds);
        // Distortion follows the envelope, so a note is roughest where it is loud and grows
        // smoother as it fades.
        note[frame] = drive > 0 ? glm::tanh(sample * drive) : sample;
    }
    // The start only shifts the finished note; envelope and sweeps count from the layer's own
    // beginning.
    MixIn(mix, note, FramesIn(start), Vec2(gain));
}

}  // namespace Bake
