#pragma once

#include <chrono>
#include <future>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/Log.h"

namespace Kits {

/// The outcome of a kit's asynchronous operation, which the kit may settle on any thread. A cancelled operation is a
/// broken promise.
template <class T>
using Answer = std::future<T>;

/// Asks once a frame, so the waiter always goes on on the main thread. Throws what the operation failed with.
template <class T>
Engine::Task<T> Await(Answer<T> answer) {
    co_await Engine::Until([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return answer.get();
}

/// The same for an operation that answers with an error code: its exception is logged and counts as `failed`.
template <class T>
Engine::Task<T> AwaitOr(Answer<T> answer, T failed) {
    try {
        co_return co_await Await(std::move(answer));
    } catch (const std::exception& failure) {
        Engine::Log::Exception(failure);
    }
    co_return failed;
}

inline bool IsCancellation(const std::exception& failure) {
    return dynamic_cast<const std::future_error*>(&failure);
}

}  // namespace Kits
