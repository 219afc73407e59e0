/*
 * Plays the queued reports once a frame and tells the actions of enabled maps what changed. Each
 * control has a real and a virtual state, and readers get the stronger. Button, stick and position
 * changes are told as they are played, in order; the sums of deltas and the sticks that are merely
 * held follow after the queue.
 */
#include "engine/input/InputSystem.h"

#include <utility>

#include "engine/Application.h"
#include "engine/input/InputActions.h"

namespace Engine {

InputSystem::InputSystem() {
    OnPhase(Phase::Input, [this] { Update(); });
    Application::Current().focusChanged.Add([this](bool hasFocus) {
        if (!hasFocus) ReleaseAll();
    });
}

// Compares squared lengths, which order the same as lengths; on a tie the real one counts.
Vec2 InputSystem::Value(int control) const {
    const State& state = controls[control];
    return glm::dot(state.twin, state.twin) > glm::dot(state.real, state.real) ? state.twin : state.real;
}

void InputSystem::ReleaseAll() {
    for (int control = 0; control < std::ssize(controls); ++control) {
        if (InputControl::All()[control].kind == InputControl::Kind::Position) continue;
        // A press still in the queue has not reached `real` yet, so it is looked for here. The
        // release goes in behind it and both are played.
        const bool queued = std::ranges::any_of(queue, [&](const Report& report) { return report.control == control; });
        if (queued || controls[control].real != Vec2(0)) Queue(Report{control});
    }
    for (const int finger : std::exchange(fingersDown, {})) Queue(PointerSample{finger, PointerSample::Kind::Cancel});
    Queue(PointerSample{PointerSample::mouseId, PointerSample::Kind::Cancel, mousePosition});
}

template <class Visit>
void InputSystem::ForEachMap(Visit visit) {
    // By index, because a listener may load another asset.
    for (size_t i = 0; i < assets.size(); ++i) {
        if (const auto asset = assets[i]) std::ranges::for_each(asset->maps, visit);
    }
}

void InputSystem::Update() {
    BeginFrame();
    for (const Report& report : playing) Apply(report);
    for (int control = 0; control < std::ssize(controls); ++control) {
        if (controls[control].reportDue) Notify(control);
    }
}

void InputSystem::BeginFrame() {
    playing.clear();
    // Reports that listeners queue while this batch plays land in the other list and wait for the
    // next frame.
    playing.swap(queue);
    pointers.clear();
    pointers.swap(queuedPointers);

    for (int control = 0; control < std::ssize(controls); ++control) {
        State& state = controls[control];
        const InputControl::Kind kind = InputControl::All()[control].kind;
        state.pressed = false;
        // A held stick sends no new reports, so it is marked here to be told in each frame.
        if (kind == InputControl::Kind::Stick) state.reportDue = state.real != Vec2(0);
        // The sum starts again from zero. If the last frame moved, one more notice is due, so that
        // actions hear the return to zero.
        if (kind == InputControl::Kind::Delta) state = {.reportDue = Value(control) != Vec2(0)};
    }
    ForEachMap([this](InputActionMap& map) {
        const bool justEnabled = std::exchange(map.justEnabled, false);
        for (InputAction& action : map.actions) {
            action.performedThisFrame = false;
            action.peak = {0, 0};
            if (justEnabled && map.enabled && action.initialCheck) action.Refresh(*this);
        }
    });
}

void InputSystem::Apply(const Report& report) {
    State& state = controls[report.control];
    Vec2& value = report.isVirtual ? state.twin : state.real;
    const Vec2 before = Value(report.control);
    switch (InputControl::All()[report.control].kind) {
        case InputControl::Kind::Delta:
            // Actions hear the frame's sum, once.
            value += report.value;
            state.reportDue |= report.value != Vec2(0);
            return;
        // Only lengths above 1 are cut: (3, 4) becomes (0.6, 0.8), while (0.3, 0) stays.
        case InputControl::Kind::Stick: value = report.value / std::max(1.0f, glm::length(report.value)); break;
        case InputControl::Kind::Position: value = report.value; break;
        case InputControl::Kind::Button:
            value = report.value;
            // Or-ed in, so a release later in the same frame does not wipe out the press. `before`
            // is the stronger of both twins, so pressing one while the other is held is no new
            // press.
            state.pressed |= before.x < pressPoint && value.x >= pressPoint;
            break;
    }
    if (Value(report.control) != before) Notify(report.control);
}

void InputSystem::Notify(int control) {
    // Cleared first, so a stick already told during the queue is not told again in the closing
    // pass of `Update`.
    controls[control].reportDue = false;
    ForEachMap([&](InputActionMap& map) {
        for (InputAction& action : map.actions) {
            // Asked anew for each action, because a listener of the one before may have disabled
            // the map.
            if (map.enabled) action.OnControl(*this, control);
        }
    });
}

}  // namespace Engine
