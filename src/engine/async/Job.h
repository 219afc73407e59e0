#pragma once

#include <cstdint>
#include <functional>

#include "engine/async/Task.h"

namespace Engine {

/// The handle of a started task, timer, per-frame subscription or tween. Dropping the handle does not stop the job.
class Job {
public:
    Job() = default;

    bool IsRunning() const;
    /// Does nothing when the job has ended. A job may cancel itself, and then goes on until it next waits.
    void Cancel();
    /// `co_await job.Ended()` waits until the job has finished or been cancelled.
    auto Ended() const {
        return Until([job = *this] { return !job.IsRunning(); });
    }

private:
    friend class Scheduler;
    explicit Job(uint64_t number) : number(number) {}

    uint64_t number = 0;
};

// Each job is cancelled when its owner is destroyed, but goes on while the owner is only inactive. Its exception is
// logged. `Component` has these as methods.

Job StartTask(const Object& owner, Task<> task);
Job StartTimer(const Object& owner, float seconds, std::function<void()> action, Clock clock = Clock::Scaled);
/// From the next frame on. An exception is logged and does not end the job.
Job StartEveryFrame(const Object& owner, std::function<void()> action);

/// Starts a task whose result nobody wants.
template <class T>
Job StartTask(const Object& owner, Task<T> task) {
    return StartTask(owner, [](Task<T> wanted) -> Task<> { co_await wanted; }(std::move(task)));
}

}  // namespace Engine
