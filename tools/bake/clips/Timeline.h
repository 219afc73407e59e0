#pragma once

#include <vector>

#include "bake/clips/Pose.h"

namespace Bake {

/// How a key is approached from the one before it.
enum class Approach { Smooth, In, Out, Linear };

struct Key {
    float time = 0;
    Approach ease = Approach::Smooth;
    Pose pose;
    /// It names a pose that a style has replaced with one of its own.
    bool isSwapped = false;
};

/// Key poses in rising order of time, from 0. The last key of a loop is its first, moved on by the root's travel.
struct Timeline {
    float Length() const { return keys.back().time; }
    Pose Sample(float time) const;

    std::vector<Key> keys;
    bool loops = false;
};

}  // namespace Bake
