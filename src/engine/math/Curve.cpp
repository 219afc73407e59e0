#include "engine/math/Curve.h"

#include <algorithm>

namespace Engine {

Curve::Curve(std::vector<Key> unsorted) : keys(std::move(unsorted)) {
    std::ranges::stable_sort(keys, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // A cubic Hermite segment, written as the straight line plus what the two slopes bend it by.
    const Key &from = next[-1], &to = *next;
    const float span = to.time - from.time, rise = to.value - from.value;
    const float t = (time - from.time) / span;
    const float bendOut = from.slope ? *from.slope * span - rise : 0;
    const float bendIn = to.slope ? rise - *to.slope * span : 0;
    return from.value + rise * t + t * (1 - t) * (bendOut * (1 - t) + bendIn * t);
}

}  // namespace Engine
