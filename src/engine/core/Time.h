#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/math/DateTime.h"

namespace Engine {

enum class Clock { Scaled, Unscaled };

/// The application's one clock, in seconds. It moves only between frames and between physics steps.
class Time {
public:
    /// A longer frame counts as this long for scaled time, so that a stall never becomes a burst of physics steps.
    static constexpr double longestFrame = 1.0 / 3;

    /// The length of this frame; inside a physics step, that of the step.
    static float Delta() { return state.inStep ? Step() : state.delta; }
    static float UnscaledDelta() { return state.unscaledDelta; }
    static float Delta(Clock clock) { return clock == Clock::Scaled ? Delta() : UnscaledDelta(); }

    /// Scaled time since the launch; inside a physics step, the time of that step.
    static double Now() { return state.inStep ? state.stepped : state.scaled; }
    /// Real time since the launch, as of the start of this frame. Any thread may ask for this and the calendar.
    static double Unscaled() { return std::atomic_ref(state.unscaled).load(std::memory_order_relaxed); }
    static double Now(Clock clock) { return clock == Clock::Scaled ? Now() : Unscaled(); }

    /// The device's calendar time.
    static DateTime UtcNow();
    static DateTime LocalNow() { return UtcNow() + UtcOffset(); }
    static TimeSpan UtcOffset();

    static float Scale() { return state.scale; }
    /// Takes effect from the next frame. A negative or non-finite scale throws.
    static void SetScale(float scale);
    /// A second factor on scaled time, 0..1, for effects, which holds for `realSeconds` from the next frame on. A frame
    /// that outlasts it is slowed for that part of it only, so that a slow device does not stretch it to a whole frame.
    /// While the scale is 0 it waits. `Scale` does not show it, so a pause cannot take it for the game's own speed.
    static void SetSlowMotion(float factor, double realSeconds = std::numeric_limits<double>::infinity());

    /// The length of a physics step, in scaled time.
    static float Step() { return static_cast<float>(state.step); }
    static void SetStep(float seconds);
    static bool InStep() { return state.inStep; }
    /// How far this frame lies between the last physics step and the next, 0..1.
    static float StepBlend();

    static int64_t FrameCount() { return state.frames; }
    static int64_t StepCount() { return state.steps; }

private:
    friend class Application;

    struct State {
        double scaled = 0, unscaled = 0, stepped = 0, step = 0.02;
        double slowMotionLeft = std::numeric_limits<double>::infinity();
        float delta = 0, unscaledDelta = 0, scale = 1, slowMotion = 1;
        int64_t frames = 0, steps = 0;
        bool inStep = false;
        std::optional<DateTime> virtualStart;
    };

    static void BeginFrame(double realSeconds);
    /// False when no further step is due in this frame.
    static bool NextStep();

    static State state;
};

}  // namespace Engine
