#pragma once

#include <string>
#include <vector>

#include "bake/Skeleton.h"
#include "bake/clips/Rig.h"

namespace Bake {

struct Clip {
    std::string name;
    float length = 0;
    bool loops = false;
    /// Evenly spaced; the first is at time 0 and the last at `length`.
    std::vector<Frame> frames;
};

struct ClipSet {
    Skeleton skeleton;
    std::vector<Clip> clips;
};

/// Builds every clip of the files that `name` lists. docs/art.md describes the format.
ClipSet BuildClips(SourceFolder& folder, const std::string& name);

}  // namespace Bake
