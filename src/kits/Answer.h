#pragma once

#include <chrono>
#include <future>
#include <utility>

#include "engine/async/Task.h"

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

inline bool IsCancellation(const std::exception& failure) {
    return dynamic_cast<const std::future_error*>(&failure);
}

}  // namespace Kits
