#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Phase.h"
#include "engine/math/DateTime.h"
#include "engine/platform/Host.h"

namespace Engine {

/// One launch of the program. There is one at a time; when it ends, every scene object and app-local goes with it.
class Application {
public:
    struct Options {
        Host host = Host::Detect();
        uint64_t seed = 1;
        /// With a start, the calendar moves with the frames and has no time zone; without, it is the machine's.
        std::optional<DateTime> virtualStart;
    };

    explicit Application(Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Throws while none is running.
    static Application& Current();

    /// Runs one frame that lasted this long.
    void RunFrame(double realSeconds);

    bool HasFocus() const { return windowHasFocus && !isCovered; }
    // Notices reach the game at the start of a frame, in the order given; one that changes nothing is dropped.
    void SetFocus(bool focus);
    /// While something else fills its window, as a full-screen ad does, the game has no focus.
    void SetCovered(bool covered);
    void SetPaused(bool paused);
    /// The window's close button: a focus loss, so that the game saves, and then a quit.
    void Close();

    /// Asks whoever runs the frames to stop.
    void Quit() { isQuitting = true; }
    bool IsQuitting() const { return isQuitting; }

    /// Raised before the components' `OnFocus`.
    Event<bool> focusChanged;
    Event<> lowMemory;

private:
    friend void OnPhase(Phase phase, std::function<void()> work);

    void Run(Phase phase);
    void PostFocusChange(bool& cause, bool value);

    /// Deques, because work may be added to a phase from within it.
    std::array<std::deque<std::function<void()>>, static_cast<size_t>(Phase::FrameEnd) + 1> phases;
    std::vector<std::function<void()>> notices;
    bool windowHasFocus = true, isCovered = false, isPaused = false, isQuitting = false;
};

}  // namespace Engine
