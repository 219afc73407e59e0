#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/Motion.h"
#include "engine/animation/StateBehaviour.h"

namespace Engine {

class Json;
class Reader;
struct Model;

/// The unchanging part of an animator, shared by all that play it. docs/animation.md describes the file.
struct StateMachine {
    void ReadJson(const Json& json, Reader& reader);

    /// One bit for each parameter.
    using TriggerSet = uint64_t;
    static constexpr size_t maxParameters = 64;

    struct Condition {
        enum class Test { OneOf, NotEqual, Less, Greater };

        bool Holds(float value) const;

        int parameter = 0;
        Test test = Test::OneOf;
        std::vector<float> values;
    };

    struct Transition {
        bool IsOpen(std::span<const float> parameters, TriggerSet pulled) const;

        int target = 0;
        /// Any one of them lets the transition through, and it uses them all up. Empty: none is needed.
        TriggerSet triggers = 0;
        std::vector<Condition> conditions;
        /// Plays of the state before which the transition is shut.
        float exitTime = 0;
        /// Seconds.
        float fade = 0;
    };

    struct ClipEvent {
        std::string name;
        /// 0 to 1.
        float time = 0;
    };

    struct State {
        std::string name;
        int nameHash = 0;
        Motion motion;
        bool loop = false;
        /// The play position at which it is entered.
        float start = 0;
        /// In order of time.
        std::vector<ClipEvent> events;
        std::vector<Transition> transitions;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    };

    /// The transition to take now, if any.
    const Transition* NextTransition(int state, float time, std::span<const float> parameters, TriggerSet pulled) const;

    std::shared_ptr<const Model> clipSource;
    std::vector<int> parameterIds;
    TriggerSet triggers = 0;
    std::vector<State> states;
    std::vector<Transition> anyStateTransitions;
    int entry = 0;
};

}  // namespace Engine
