/*
 * Drives a coroutine from wait to wait. A routine waits either for a condition, which `Poll` tests
 * when the scheduler calls it, or for another routine, whose end resumes it directly through
 * `waiter`. The links `awaited` and `waiter` mirror each other, so whichever side is destroyed
 * first clears the other's.
 */
#include "engine/async/Task.h"

#include "engine/async/Scheduler.h"
#include "engine/core/AppLocal.h"
#include "engine/core/EngineError.h"

namespace Engine {

Routine::~Routine() {
    if (listIndex >= 0) AppLocal<Scheduler>().Forget(*this);
    if (awaited) awaited->waiter = nullptr;
    if (waiter) waiter->awaited = nullptr;
}

void Routine::WaitFor(Condition& next) {
    condition = &next;
    if (listIndex < 0) AppLocal<Scheduler>().Watch(*this);
}

void Routine::WaitFor(Routine& other) {
    if (other.waiter) throw EngineError("A task can be awaited only once");
    awaited = &other;
    other.waiter = this;
}

void Routine::Poll() {
    if (!condition) return;
    bool isDue = true;
    // A condition is the task's own code too, and may cancel it.
    isRunning = true;
    try {
        // An orphan is due without asking its condition, which may use the dead object; `Resume`
        // then turns it into a failure.
        const bool isOrphan = self != ObjectId{} && !self.IsAlive();
        isDue = isOrphan || condition->IsMet();
    } catch (...) {
        condition->failure = std::current_exception();
    }
    isRunning = false;

    if (isAbandoned) {
        coroutine.destroy();
    } else if (isDue) {
        Resume();
    }
}

void Routine::Resume() {
    condition = nullptr;
    if (awaited) std::exchange(awaited, nullptr)->waiter = nullptr;

    if (self != ObjectId{} && !self.IsAlive()) {
        failure = std::make_exception_ptr(EngineError("A task's object was destroyed while the task waited"));
        isDone = true;
    } else {
        isRunning = true;
        coroutine.resume();
        isRunning = false;
    }

    // Nothing may touch the members after this: destroying frees the routine, and a waiter that
    // resumes may drop the task that holds it.
    if (isAbandoned) {
        coroutine.destroy();
    } else if (isDone && waiter) {
        waiter->Resume();
    }
}

bool Routine::IsDisowned() const {
    return waiter ? waiter->IsDisowned() : owner != ObjectId{} && !owner.IsAlive();
}

void Routine::Abandon() {
    isAbandoned = true;
    if (!isRunning) coroutine.destroy();
}

}  // namespace Engine
