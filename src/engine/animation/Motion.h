#pragma once

#include <span>
#include <vector>

#include "engine/animation/ClipMix.h"
#include "engine/math/Math.h"

namespace Engine {

/// What a state plays: a clip, or a blend of motions that are kept in step with each other.
struct Motion {
    /// Adds the clips in play, which share `weight`, and returns their pace in plays a second.
    float Gather(std::span<const float> parameters, float weight, ClipMix& mix) const;

    const AnimationClip* clip = nullptr;
    float speed = 1;

    /// Indices of the parameters that steer a blend; `parameterY` is -1 in a 1D blend.
    int parameterX = -1, parameterY = -1;
    std::vector<Motion> children;
    /// Where this motion lies in its parent's blend.
    Vec2 point{0};

    static constexpr size_t maxChildren = 16;
};

}  // namespace Engine
