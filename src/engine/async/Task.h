#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/ObjectHeap.h"
#include "engine/core/Time.h"

namespace Engine {

/// What a waiting task waits for. The scheduler asks once a frame.
class Condition {
public:
    virtual bool IsMet() = 0;

    bool await_ready() { return IsMet(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        waiter.promise().WaitFor(*this);
    }
    void await_resume() const {
        if (failure) std::rethrow_exception(failure);
    }

protected:
    ~Condition() = default;

private:
    friend class Routine;
    std::exception_ptr failure;
};

/// The part of a coroutine's state that does not depend on its result.
class Routine {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
        isDone = true;
        return {};
    }
    void unhandled_exception() { failure = std::current_exception(); }

    // Tasks live on the main thread, like objects, and a finished task's frame is kept for the next one of its size.
    static void* operator new(size_t size) { return ObjectHeap::Allocate(size); }
    static void operator delete(void* memory, size_t size) { ObjectHeap::Free(memory, size); }

    bool IsDone() const { return isDone; }
    void RethrowFailure() const {
        if (failure) std::rethrow_exception(failure);
    }

    void WaitFor(Condition& next);
    void WaitFor(Routine& other);
    /// Resumes this routine if what it waits for has come about.
    void Poll();
    /// Destroys the coroutine; one that is running goes on until it next waits.
    void Abandon();

protected:
    Routine() = default;
    ~Routine();

    std::coroutine_handle<> coroutine;
    /// The object whose method this is, if it is one.
    ObjectId self;

private:
    friend class Scheduler;

    void Resume();
    /// Whether the job that it is, or is awaited by, has lost its owner.
    bool IsDisowned() const;

    /// Set on a job's outermost routine only.
    ObjectId owner;
    Condition* condition = nullptr;
    Routine* awaited = nullptr;
    Routine* waiter = nullptr;
    std::exception_ptr failure;
    /// Its place in the scheduler's list, from its first wait for a condition on.
    int listIndex = -1;
    bool isDone = false, isRunning = false, isAbandoned = false;
};

namespace Detail {

template <class T>
struct TaskResult {
    void return_value(T value) { result.emplace(std::move(value)); }
    std::optional<T> result;
};

template <>
struct TaskResult<void> {
    void return_void() {}
};

}  // namespace Detail

/// A coroutine that starts at once and resumes on the main thread. Await it, keep it, or hand it to `Start`: dropping
/// it cancels it. A method of an `Object` never resumes after that object's destruction, but fails with `EngineError`.
/// Take parameters by value, and let a lambda coroutine capture nothing, since references and captures do not last.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Routine, Detail::TaskResult<T> {
        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...) {
            if constexpr (std::is_convertible_v<First*, const Object*>) self = first.GetObjectId();
        }

        Task get_return_object() {
            coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    /// No task, which counts as done.
    Task() = default;
    Task(Task&& other) noexcept : promise(std::exchange(other.promise, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(promise, other.promise);
        return *this;
    }
    ~Task() {
        if (promise) promise->Abandon();
    }

    bool IsDone() const { return !promise || promise->IsDone(); }

    /// Hands over the result of a finished task, or throws what it threw.
    T Result() {
        if (promise) promise->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return std::move(promise->result.value());
    }

    auto operator co_await() { return Awaiter{*this}; }

private:
    friend class Scheduler;

    struct Awaiter {
        bool await_ready() const { return task.IsDone(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiter) {
            waiter.promise().WaitFor(*task.promise);
        }
        T await_resume() { return task.Result(); }

        Task& task;
    };

    explicit Task(promise_type* promise) : promise(promise) {}

    promise_type* promise = nullptr;
};

class [[nodiscard]] NextFrame final : public Condition {
public:
    bool IsMet() override { return Time::FrameCount() > frame; }

private:
    int64_t frame = Time::FrameCount();
};

/// Always waits for a later frame, even for 0 seconds.
class [[nodiscard]] Delay final : public Condition {
public:
    explicit Delay(float seconds, Clock clock = Clock::Scaled) : due(Time::Now(clock) + seconds - 1e-6), clock(clock) {}
    bool IsMet() override { return Time::FrameCount() > frame && Time::Now(clock) >= due; }

private:
    double due;
    Clock clock;
    int64_t frame = Time::FrameCount();
};

/// Asks `test` at once, then once a frame. What it throws comes out of the `co_await`.
template <class Test>
class [[nodiscard]] Until final : public Condition {
public:
    explicit Until(Test test) : test(std::move(test)) {}
    bool IsMet() override { return static_cast<bool>(test()); }

private:
    Test test;
};

/// Waits until all have finished, then throws the first one's failure, if any failed.
template <class... T>
Task<> All(Task<T>... tasks) {
    co_await Until([&] { return (tasks.IsDone() && ...); });
    (tasks.Result(), ...);
}

}  // namespace Engine
