/*
 * Wraps timers and per-frame callbacks in small coroutines and hands them, like other tasks, to
 * the scheduler, which owns them; a job handle is only a number to ask it about.
 */
#include "engine/async/Job.h"

#include "engine/async/Scheduler.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

Task<> Timer(float seconds, Clock clock, std::function<void()> action) {
    co_await Delay(seconds, clock);
    action();
}

Task<> Repeater(std::function<void()> action) {
    while (true) {
        co_await NextFrame();
        Guarded(action);
    }
}

}  // namespace

bool Job::IsRunning() const {
    // Zero marks a handle without a job, such as the one returned for a task that finished before
    // its first wait.
    return number != 0 && AppLocal<Scheduler>().IsRunning(*this);
}

void Job::Cancel() {
    if (number != 0) AppLocal<Scheduler>().Cancel(*this);
}

Job StartTask(const Object& owner, Task<> task) {
    return AppLocal<Scheduler>().Start(owner, std::move(task));
}

Job StartTimer(const Object& owner, float seconds, std::function<void()> action, Clock clock) {
    return StartTask(owner, Timer(seconds, clock, std::move(action)));
}

Job StartEveryFrame(const Object& owner, std::function<void()> action) {
    return StartTask(owner, Repeater(std::move(action)));
}

}  // namespace Engine
