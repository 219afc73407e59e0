#pragma once

#include <vector>

#include "bake/Source.h"

namespace Bake {

struct Note {
    /// In beats.
    float start = 0, length = 0;
    /// Semitones from the A of 440 Hz.
    int key = 0;
    float strength = 1;
};

struct Phrase {
    std::vector<Note> notes;
    /// In beats.
    float length = 0;
};

/// What a track plays: its "notes", or its "patterns" in the order of "play", or else one note of one beat.
Phrase ReadPhrase(const Source& track);

}  // namespace Bake
