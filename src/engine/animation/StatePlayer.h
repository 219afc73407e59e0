#pragma once

#include <optional>

#include "engine/animation/Rig.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/ObjectHeap.h"

namespace Engine {

/// One animator's run through its state machine.
class StatePlayer : public InObjectHeap {
public:
    /// Without a model there are states, events and behaviours, but no poses and no root motion.
    StatePlayer(Animator& animator, const StateMachine& machine, const Model* model);

    void Set(int id, float value);
    float Get(int id) const;

    void Restart();
    /// Takes at most one transition, then lets the time pass.
    void Step(float seconds);

    const StateMachine::State& Current() const { return machine.states[plays.back().state]; }
    AnimatorStateInfo Info() const { return {Current().nameHash, plays.back().time}; }
    const RootMotion& LastMotion() const { return motion; }
    /// As of the last step.
    Mat4 NodeMatrix(int node) const { return rig->NodeMatrix(node, mixes[latest]); }
    NodePose PoseBetweenSteps(int node, float blend) const;

private:
    /// A state that is current, or still showing through those that came after it.
    struct Play {
        int state = 0;
        float time = 0;
        /// How much of the earlier plays this one covers, and how fast that grows.
        float opacity = 1, fadeRate = 0;
    };

    int Find(int id) const;
    void Take(const StateMachine::Transition& transition);
    void Advance(float seconds);
    void RaiseClipEvents();
    void Tell(void (StateBehaviour::*handler)(Animator&, const AnimatorStateInfo&));

    Animator& animator;
    const StateMachine& machine;
    std::optional<Rig> rig;

    /// Integers, flags and triggers too.
    ObjectHeap::Vector<float> parameters;
    StateMachine::TriggerSet pulled = 0;
    /// For each state.
    ObjectHeap::Vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;

    /// Oldest first.
    ObjectHeap::Vector<Play> plays;
    /// Counts on through the loops of the current state.
    size_t raisedEvents = 0;
    bool hasStarted = false;

    RootMotion motion;
    /// Of the last two steps.
    std::array<ClipMix, 2> mixes;
    size_t latest = 0;
};

}  // namespace Engine
