#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

inline Vec3 Interpolate(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * t;
}

/// The short way round. Keys lie close together, so the straight line is as good as the arc and much cheaper.
inline Quat Interpolate(const Quat& a, const Quat& b, float t) {
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

template <class T>
struct KeyTrack {
    /// Seconds, never falling; one for each value.
    std::vector<float> times;
    std::vector<T> values;
    bool stepped = false;

    /// Holds the first and last key outside their times; `fallback` when there are no keys.
    T Sample(float time, const T& fallback) const {
        if (times.empty()) return fallback;
        const size_t next = std::upper_bound(times.begin(), times.end(), time) - times.begin();
        if (next == 0) return values.front();
        if (next == times.size() || stepped) return values[next - 1];
        return Interpolate(values[next - 1], values[next], (time - times[next - 1]) / (times[next] - times[next - 1]));
    }
};

struct NodeTracks {
    KeyTrack<Vec3> position;
    KeyTrack<Quat> rotation;
    KeyTrack<Vec3> scale;
};

struct AnimationClip {
    std::string name;
    /// Seconds.
    float duration = 0;
    /// One entry for each node of the clip's model.
    std::vector<NodeTracks> tracks;
};

}  // namespace Engine
