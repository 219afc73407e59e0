/*
 * Picks the transition that a state takes next, without changing anything. A state's own
 * transitions are tried first, in their order, and then those open from any state; the caller
 * brings the parameter values, the pulled triggers and the play position.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>

namespace Engine {

bool StateMachine::Condition::Holds(float value) const {
    switch (test) {
        case Test::OneOf: return std::ranges::find(values, value) != values.end();
        // This test and the two below read only the first value, so the list must not be empty.
        case Test::NotEqual: return value != values[0];
        case Test::Less: return value < values[0];
        case Test::Greater: return value > values[0];
    }
    return false;
}

bool StateMachine::Transition::IsOpen(std::span<const float> parameters, TriggerSet pulled) const {
    // One pulled trigger is enough, whereas all conditions must hold.
    if (triggers != 0 && (triggers & pulled) == 0) return false;
    return std::ranges::all_of(conditions, [&](const Condition& c) { return c.Holds(parameters[c.parameter]); });
}

const StateMachine::Transition* StateMachine::NextTransition(int state, float time, std::span<const float> parameters,
                                                             TriggerSet pulled) const {
    for (const Transition& transition : states[state].transitions) {
        if (time >= transition.exitTime && transition.IsOpen(parameters, pulled)) return &transition;
    }
    for (const Transition& transition : anyStateTransitions) {
        if (!transition.IsOpen(parameters, pulled)) continue;
        // Without a trigger, a transition into the current state would restart it for as long as
        // its conditions held.
        if (transition.target != state || transition.triggers != 0) return &transition;
        break;  // The state still has the first claim; those after it are only its fallbacks.
    }
    return nullptr;
}

}  // namespace Engine
