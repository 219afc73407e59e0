#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace Engine {

/// A function of one variable through keys, level before the first and after the last.
/// Content writes it as a list of [time, value] or [time, value, slope], or as one number for a constant.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Without a slope, the curve leaves the key straight towards its neighbour.
        std::optional<float> slope;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

}  // namespace Engine
