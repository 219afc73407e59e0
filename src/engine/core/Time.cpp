/*
 * Moves the one shared clock state. `BeginFrame` adds a frame to scaled and real time; `NextStep`
 * then moves physics time on by one step for each true it returns. It has to be called until it
 * returns false, since that call clears `inStep` and so turns `Now` and `Delta` back to the
 * frame's values.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <ctime>

#include "engine/core/EngineError.h"
#include "engine/math/Math.h"

namespace Engine {

Time::State Time::state;

DateTime Time::UtcNow() {
    if (state.virtualStart) return *state.virtualStart + TimeSpan::FromSeconds(Unscaled());
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

TimeSpan Time::UtcOffset() {
    if (state.virtualStart) return {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

void Time::SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) throw EngineError("{} is not a time scale", scale);
    state.scale = scale;
}

void Time::SetSlowMotion(float factor, double realSeconds) {
    state.slowMotion = Clamp01(factor);
    state.slowMotionLeft = realSeconds > 0 ? realSeconds : 0;
}

void Time::SetStep(float seconds) {
    if (!std::isfinite(seconds) || seconds < 1e-4f) throw EngineError("{} s is not a physics step", seconds);
    // A float 0.02 widens to about 0.01999999955. Rounding to whole microseconds makes it 0.02
    // again, so that the error does not add up over many steps.
    state.step = std::round(seconds * 1e6) / 1e6;
}

float Time::StepBlend() {
    // With 0.05 s scaled, 0.04 s stepped and a step of 0.02 s this is 0.5. The clamp matters when
    // the allowance in `NextStep` has let a step run slightly ahead of scaled time.
    return Clamp01(static_cast<float>((state.scaled - state.stepped) / state.step));
}

void Time::BeginFrame(double realSeconds) {
    double speed = state.slowMotion;
    if (state.slowMotionLeft < realSeconds) {
        // With 0.01 s left at factor 0.5, a frame of 0.04 s runs at (0.005 + 0.03) / 0.04 = 0.875.
        // The divisor is above 0 here, because the time left is never negative.
        speed = (state.slowMotionLeft * state.slowMotion + realSeconds - state.slowMotionLeft) / realSeconds;
    }
    if (state.scale > 0) state.slowMotionLeft = std::max(state.slowMotionLeft - realSeconds, 0.0);
    const double scaledSeconds = std::min(realSeconds, longestFrame) * state.scale * speed;
    state.delta = static_cast<float>(scaledSeconds);
    state.unscaledDelta = static_cast<float>(realSeconds);
    state.scaled += scaledSeconds;
    std::atomic_ref(state.unscaled).store(Unscaled() + realSeconds, std::memory_order_relaxed);
    ++state.frames;
}

bool Time::NextStep() {
    // Without the allowance, rounding would decide which frame gets a step that falls on a frame's very end.
    state.inStep = state.stepped + state.step <= state.scaled + 1e-7;
    if (state.inStep) {
        state.stepped += state.step;
        ++state.steps;
    }
    return state.inStep;
}

}  // namespace Engine
