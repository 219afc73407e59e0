#include "engine/math/Ease.h"

#include "engine/math/Math.h"

namespace Engine {

float Eased(Ease ease, float t) {
    t = Clamp01(t);
    if (ease == Ease::Linear || t == 0 || t == 1) return t;

    // After Linear the enumerators come in threes, In, Out and InOut, each three made from one accelerating shape.
    static constexpr float (*shapes[])(float) = {
        [](float x) { return 1 - std::cos(x * pi / 2); },
        [](float x) { return x * x; },
        [](float x) { return x * x * x; },
        [](float x) { return std::exp2(10 * (x - 1)); },
        [](float x) { return x * x * (2.70158f * x - 1.70158f); },
        [](float x) { return -std::exp2(10 * (x - 1)) * std::sin((x * 10 - 10.75f) * 2 * pi / 3); },
    };
    const int index = static_cast<int>(ease) - 1;
    const auto shape = shapes[index / 3];
    switch (index % 3) {
        case 0: return shape(t);
        case 1: return 1 - shape(1 - t);
        default: return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
    }
}

}  // namespace Engine
