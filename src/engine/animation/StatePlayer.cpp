/*
 * Runs a state machine for one animator and works out its blended clips, root motion and events.
 * The plays form a stack with the current state last: Take pushes onto it, and Advance moves the
 * times, weighs the clips and drops the plays that are fully covered. Step keeps a fixed order,
 * because behaviours and clip events read the time that Advance has just set. The two mixes swap
 * roles at each Advance, so that a pose can be read between the last two steps.
 */
#include "engine/animation/StatePlayer.h"

#include "engine/animation/Animator.h"

namespace Engine {
namespace {

/// When fades interrupt fades this deep, the oldest state hardly shows, and is dropped.
constexpr size_t maxPlays = 4;

}  // namespace

StatePlayer::StatePlayer(Animator& animator, const StateMachine& machine, const Model* model)
    : animator(animator), machine(machine), parameters(machine.parameterIds.size()) {
    if (model) rig.emplace(*model, machine.clipSource ? *machine.clipSource : *model);
    for (const StateMachine::State& state : machine.states) {
        auto& copies = behaviours.emplace_back();
        for (const auto& behaviour : state.behaviours) copies.push_back(behaviour->Clone());
    }
    plays.reserve(maxPlays);
    plays.push_back({machine.entry, machine.states[machine.entry].start});
    Advance(0);
    // Both mixes start out equal, so PoseBetweenSteps has two poses to join before the first Step.
    mixes[1 - latest] = mixes[latest];
}

int StatePlayer::Find(int id) const {
    const auto found = std::ranges::find(machine.parameterIds, id);
    return found == machine.parameterIds.end() ? -1 : int(found - machine.parameterIds.begin());
}

void StatePlayer::Set(int id, float value) {
    const int index = Find(id);
    if (index < 0) return;
    parameters[index] = value;
    const StateMachine::TriggerSet bit = machine.triggers & (StateMachine::TriggerSet(1) << index);
    pulled = value != 0 ? pulled | bit : pulled & ~bit;
}

float StatePlayer::Get(int id) const {
    const int index = Find(id);
    if (index < 0) return 0;
    // Take clears the pulled bit but leaves the parameter as it was, so a trigger has to be read
    // from `pulled`.
    return machine.triggers >> index & 1 ? float(pulled >> index & 1) : parameters[index];
}

void StatePlayer::Restart() {
    StateMachine::Transition cut;
    cut.target = machine.entry;
    if (hasStarted) Take(cut);
}

void StatePlayer::Step(float seconds) {
    if (!std::exchange(hasStarted, true)) Tell(&StateBehaviour::OnStateEnter);
    const Play& play = plays.back();
    if (const auto* transition = machine.NextTransition(play.state, play.time, parameters, pulled)) Take(*transition);
    Advance(seconds);
    Tell(&StateBehaviour::OnStateUpdate);
    RaiseClipEvents();
}

void StatePlayer::Take(const StateMachine::Transition& transition) {
    pulled &= ~transition.triggers;
    // Tell speaks to the last play, so the exit must go out before the push and the enter after
    // it.
    Tell(&StateBehaviour::OnStateExit);
    if (plays.size() == maxPlays) plays.erase(plays.begin());
    const float start = machine.states[transition.target].start;
    // A fade of 0.25 s gives a rate of 4, so a step of 0.05 s adds 0.2 to the opacity. Without a
    // fade the play is opaque at once, and the next Advance drops the older ones.
    plays.push_back(transition.fade > 0 ? Play{transition.target, start, 0, 1 / transition.fade}
                                        : Play{transition.target, start});
    raisedEvents = 0;
    Tell(&StateBehaviour::OnStateEnter);
}

void StatePlayer::Advance(float seconds) {
    latest = 1 - latest;
    ClipMix& mix = mixes[latest];
    mix.Clear();
    motion = {};

    float uncovered = 1, blended = 0;
    // Newest first, each play takes its opacity's share of what is still uncovered: opacities 0.5,
    // 0.5 and 1 give 0.5, 0.25 and 0.25. The oldest counts as opaque, so the shares add up to 1.
    for (auto play = plays.rbegin(); play != plays.rend(); ++play) {
        const StateMachine::State& state = machine.states[play->state];
        play->opacity = play + 1 == plays.rend() ? 1 : std::min(play->opacity + play->fadeRate * seconds, 1.f);
        const size_t first = mix.Entries().size();
        const float from = play->time;
        play->time += seconds * state.motion.Gather(parameters, uncovered * play->opacity, mix);
        uncovered *= 1 - play->opacity;

        const float shown = state.loop ? play->time - std::floor(play->time) : std::min(play->time, 1.f);
        for (ClipMix::Entry& entry : mix.Entries().subspan(first)) {
            entry.time = shown * entry.clip->duration;
            if (entry.weight <= 0) continue;
            const RootMotion travel = rig->Travel(*entry.clip, from, play->time, state.loop);
            blended += entry.weight;
            motion.position += travel.position * entry.weight;
            // A running mean: the first rotation gets the factor 1 and replaces the starting
            // value, and after weights of 0.25 and 0.75 the second has got 0.75.
            motion.rotation = Interpolate(motion.rotation, travel.rotation, entry.weight / blended);
        }
        if (play->opacity == 1) {
            // `play.base() - 1` is this play itself, which stays. The erase invalidates the
            // iterators, so the loop has to end here.
            plays.erase(plays.begin(), play.base() - 1);
            break;
        }
    }
}

void StatePlayer::RaiseClipEvents() {
    const StateMachine::State& state = Current();
    const size_t count = state.events.size();
    // With 3 events and 7 already raised, the next is event 1 of loop 2, due at 2 plus its own
    // time. Events must be sorted by time, since the first that is not yet due ends the search.
    while (count > 0 && (state.loop || raisedEvents < count)) {
        const size_t loops = raisedEvents / count;
        const StateMachine::ClipEvent& event = state.events[raisedEvents % count];
        if (plays.back().time < float(loops) + event.time) break;
        ++raisedEvents;
        animator.clipEvent.Raise(event.name);
    }
}

void StatePlayer::Tell(void (StateBehaviour::*handler)(Animator&, const AnimatorStateInfo&)) {
    for (const auto& behaviour : behaviours[plays.back().state]) {
        Guarded([&] { (*behaviour.*handler)(animator, Info()); });
    }
}

NodePose StatePlayer::PoseBetweenSteps(int node, float blend) const {
    const NodePose from = rig->LocalPose(node, mixes[1 - latest]), to = rig->LocalPose(node, mixes[latest]);
    return {Interpolate(from.position, to.position, blend), Interpolate(from.rotation, to.rotation, blend),
            Interpolate(from.scale, to.scale, blend)};
}

}  // namespace Engine
