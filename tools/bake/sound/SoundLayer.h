#pragma once

#include <optional>

#include "bake/Source.h"
#include "bake/sound/Signal.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"

namespace Bake {

/// One strand of an instrument: oscillators or noise, through a filter and an envelope. docs/sound.md lists its keys.
class SoundLayer {
public:
    explicit SoundLayer(const Source& source);

    /// Adds one note, held for `seconds`, to the start of `mix`. `pitch` scales every frequency, the filter's too.
    void Render(Signal& mix, float noteHz, float seconds, float pitch, RandomGenerator& chance) const;

private:
    enum class Wave { Sine, Triangle, Saw, Square, Noise };
    enum class Pass { All, Low, Band, High };

    /// A positive value over the seconds since the layer began, which moves by equal ratios between its keys.
    struct Sweep {
        Sweep() = default;
        explicit Sweep(const Source& source);
        float At(float time) const { return std::exp(logarithm.Evaluate(time)); }

        Curve logarithm;
    };

    float Level(float time, float heldFor) const;
    float Oscillate(float phase, float step, float bend, RandomGenerator& chance) const;

    Wave wave = Wave::Sine;
    /// In hertz, or else as a multiple of the note's.
    Sweep frequency;
    bool followsNote = true;
    int voices = 1;
    float detune = 0;
    Vec2 vibrato{0}, tremolo{0};
    float fmRatio = 0;
    Sweep fmDepth;

    Pass pass = Pass::All;
    Sweep cutoff;
    float resonance = 0, drive = 0;

    float start = 0, attack = 0, decay = 0, sustain = 0, release = 0, gain = 1;
};

}  // namespace Bake
