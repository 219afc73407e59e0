/*
 * Sets up the one running application and takes each frame through a fixed order, from notices and
 * input through physics steps and frame updates to cameras and sound. Changes of focus and pause,
 * and closing, are only queued when called for, and RunFrame carries them out at one point of the
 * frame. Other systems join in by giving work to a phase with OnPhase, which needs a running
 * application.
 */
#include "engine/Application.h"

#include "engine/async/Scheduler.h"
#include "engine/core/AppLocal.h"
#include "engine/math/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {
Application* current = nullptr;
}

Application::Application(Options options) {
    if (current) throw EngineError("An application is running already");
    // Some may have been used outside any application.
    Detail::DestroyAppLocals();
    current = this;
    Host::Current() = std::move(options.host);
    Time::state = {.virtualStart = options.virtualStart};
    Random::Generator() = RandomGenerator(options.seed);
    // These two come first so that they go last: any other app-local may hold tasks and references.
    AppLocal<Scheduler>();
    AppLocal<World>();
}

Application::~Application() {
    // The objects go while the app-locals still exist, and `current` is cleared last, so code that
    // runs during the teardown can still reach the application.
    AppLocal<World>().DestroyAll();
    Guarded(Preferences::Flush);
    Detail::DestroyAppLocals();
    current = nullptr;
}

Application& Application::Current() {
    if (!current) throw EngineError("No application is running");
    return *current;
}

void Application::RunFrame(double realSeconds) {
    World& world = AppLocal<World>();
    Time::BeginFrame(realSeconds);

    Run(Phase::Platform);
    // The list is emptied before it is walked, so a notice posted by another one waits for the
    // next frame.
    for (const auto& notice : std::exchange(notices, {})) notice();
    Run(Phase::Input);
    Run(Phase::UiEvents);
    world.RunFirstFrames();

    while (Time::NextStep()) {
        Run(Phase::StepStart);
        world.RunPhysicsStep();
        Run(Phase::Motors);
        Run(Phase::Animators);
        Run(Phase::Triggers);
    }

    world.RunFrame();
    AppLocal<Scheduler>().ResumeDue();
    Run(Phase::Navigation);
    Run(Phase::Effects);

    world.RunAfterFrame();
    Run(Phase::Cameras);
    Run(Phase::Sound);

    world.EndFrame();
    Run(Phase::FrameEnd);
}

void Application::SetFocus(bool focus) {
    PostFocusChange(windowHasFocus, focus);
}

void Application::SetCovered(bool covered) {
    PostFocusChange(isCovered, covered);
}

void Application::PostFocusChange(bool& cause, bool value) {
    notices.emplace_back([this, &cause, value] {
        const bool hadFocus = HasFocus();
        cause = value;
        // The overall focus is compared, not the single cause, so a change that leaves the outcome
        // as it was is not announced.
        if (HasFocus() == hadFocus) return;
        focusChanged.Raise(!hadFocus);
        AppLocal<World>().NotifyFocus(!hadFocus);
    });
}

void Application::SetPaused(bool paused) {
    notices.emplace_back([this, paused] {
        if (std::exchange(isPaused, paused) != paused) AppLocal<World>().NotifyPause(paused);
    });
}

void Application::Close() {
    SetFocus(false);
    // Queued behind the loss of focus, so listeners hear of that before the application quits.
    notices.emplace_back([this] { Quit(); });
}

void Application::Run(Phase phase) {
    const auto& works = phases[static_cast<size_t>(phase)];
    // The count is taken beforehand, so work added to this phase while it runs has its first turn
    // when the phase comes round again.
    for (size_t i = 0, count = works.size(); i < count; ++i) Guarded(works[i]);
}

void OnPhase(Phase phase, std::function<void()> work) {
    Application::Current().phases[static_cast<size_t>(phase)].push_back(std::move(work));
}

}  // namespace Engine
