/*
 * Holds the operations on whole signals that the score and its layers are built from: mixing,
 * measuring, and the two effects. Reverb and Echo both return only the wet sound, longer than
 * their input by the tail, and leave it to the caller to mix it in. Both work frame by frame
 * through feedback, so their frames must be computed in order.
 */
#include "bake/sound/Signal.h"

#include <array>

namespace Bake {

void MixIn(Signal& mix, const Signal& part, size_t at, Vec2 gain) {
    if (mix.size() < at + part.size()) mix.resize(at + part.size(), Vec2(0));
    for (size_t i = 0; i < part.size(); ++i) mix[at + i] += part[i] * gain;
}

float Loudness(const Signal& signal) {
    constexpr size_t window = sampleRate / 3;
    double energy = 0, most = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        // A running sum: each frame enters, and the one a window earlier leaves.
        energy += LengthSquared(signal[i]) - (i >= window ? LengthSquared(signal[i - window]) : 0);
        most = std::max(most, energy);
    }
    // The 2 is for the two channels. Sounds shorter than the window are still divided by all of
    // it: full scale on both sides for a tenth of the window gives sqrt(0.1), about 0.32.
    return static_cast<float>(std::sqrt(most / (2 * window)));
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const Vec2 frame : signal) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    return peak;
}

Signal Reverb(const Signal& dry, float seconds) {
    // Eight delay lines that feed one another. Their lengths are primes, so that the echoes never line up.
    constexpr std::array lengths{1087, 1283, 1511, 1759, 2053, 2377, 2741, 3137};
    struct Line {
        std::vector<float> samples;
        size_t at = 0;
        float feedback = 0, dulled = 0;
    };
    std::array<Line, lengths.size()> lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        lines[i].samples.resize(lengths[i]);
        // Each trip through a line takes its share of a fall to a thousandth, 60 decibels, over
        // `seconds`. For one second, the line of 1087 frames keeps about 0.84 per trip.
        lines[i].feedback = std::pow(0.001f, static_cast<float>(lengths[i]) / sampleRate / seconds);
    }

    Signal wet(dry.size() + FramesIn(seconds), Vec2(0));
    Vec2 rumble(0);
    for (size_t frame = 0; frame < wet.size(); ++frame) {
        // The lows stay out, where they would only blur the bass. The offset keeps silence off the slow denormals.
        const Vec2 heard = (frame < dry.size() ? dry[frame] : Vec2(0)) + 1e-9f;
        rumble += (heard - rumble) * 0.03f;
        const Vec2 input = heard - rumble + 1e-9f;

        float sum = 0;
        // All lines are read before any is written, because each one's new sample depends on the
        // sum of all.
        for (Line& line : lines) sum += line.dulled += (line.samples[line.at] * line.feedback - line.dulled) * 0.6f;
        for (size_t i = 0; i < lines.size(); ++i) {
            Line& line = lines[i];
            const int side = i % 2;
            const float sign = i & 2 ? -1 : 1;
            wet[frame][side] += 0.3f * line.dulled;
            // Taking a quarter of the sum from a neighbour's output keeps the total energy of the
            // eight as it is, so only `feedback` and the dulling make the sound die away.
            line.samples[line.at] = sign * input[side] + lines[(i + 3) % lines.size()].dulled - sum * 2 / lines.size();
            if (++line.at == line.samples.size()) line.at = 0;
        }
    }
    return wet;
}

Signal Echo(const Signal& dry, float seconds) {
    constexpr int repeats = 8;
    constexpr float feedback = 0.42f;
    const size_t delay = FramesIn(seconds);
    Signal wet(dry.size() + repeats * delay, Vec2(0));
    Vec2 dulled(0);
    for (size_t frame = 0; frame + delay < wet.size(); ++frame) {
        const float input = (frame < dry.size() ? (dry[frame].x + dry[frame].y) / 2 : 0) + 1e-9f;
        // The input enters on the left alone, and each side feeds the other, so repeats alternate
        // from left to right. The eighth is down to 0.42 to the power of 7, about 0.002, before
        // dulling, so little is lost by stopping there.
        dulled += (Vec2(input + wet[frame].y * feedback, wet[frame].x * feedback) - dulled) * 0.4f;
        wet[frame + delay] = dulled;
    }
    return wet;
}

}  // namespace Bake
