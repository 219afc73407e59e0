#pragma once

#include <span>

#include "framework/core/Prelude.h"

namespace MCharacterController {

enum class CompareMode { Less = -2, LessOrEquals, Equals, HigherOrEquals, Higher };

/// A threshold rule on hit points or stamina. It fires at every check that it passes, not only when it begins to.
struct CheckValueEvent {
    static void Describe(Type<CheckValueEvent>& type);

    /// Raises, in order, the rules that `value` passes.
    static void RaisePassing(std::span<const std::unique_ptr<CheckValueEvent>> rules, float value);
    bool IsPass(float currentValue) const;

    float hpCompare = 0;
    CompareMode compareMode = CompareMode::Equals;
    Event<> OnCheckValueEvent;
};

/// Held by pointer, since an event's listeners do not follow it into a copy.
using CheckValueEventList = std::vector<std::unique_ptr<CheckValueEvent>>;

}  // namespace MCharacterController

/// Spelled out, because names are found by themselves only from -1 up.
template <>
inline std::span<const Engine::Enumerator> Engine::Enumerators<MCharacterController::CompareMode>() {
    static constexpr Enumerator all[] = {
        {-2, "Less"}, {-1, "LessOrEquals"}, {0, "Equals"}, {1, "HigherOrEquals"}, {2, "Higher"}};
    return all;
}
