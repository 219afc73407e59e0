#pragma once

#include <functional>

namespace Engine {

/// The places in a frame where an engine system can do its work, in the order in which they come.
enum class Phase {
    Platform,   ///< Window events; focus and quit notices.
    Input,      ///< Action callbacks.
    UiEvents,   ///< Followed by `OnFirstFrame`, then by the physics steps.
    StepStart,  ///< In each physics step. Followed by `OnPhysicsStep`.
    Motors,     ///< In each physics step.
    Animators,  ///< In each physics step.
    Triggers,   ///< In each physics step. The last step is followed by `OnFrame`, then by waiting tasks.
    Navigation,
    Effects,  ///< Particles, feedback, UI animation. Followed by `OnAfterFrame`.
    Cameras,
    Sound,     ///< Followed by destruction.
    FrameEnd,  ///< Followed by drawing, if there is anything to draw on.
};

/// Runs `work` in every frame until the application ends, guarded like a handler. For the constructor of an app-local.
void OnPhase(Phase phase, std::function<void()> work);

}  // namespace Engine
