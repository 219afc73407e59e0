#pragma once

#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"

namespace Kits {

/// Ties the callbacks that an object hands to a kit to that object's life. A kit may call them on any thread and at any
/// time: they run one at a time, never while the owner holds `Lock()`, and not at all after `Cut()`.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline&) = delete;
    Lifeline& operator=(const Lifeline&) = delete;
    ~Lifeline() { Cut(); }

    /// The callback's exception is logged, so that it never unwinds through the kit.
    template <class Callback>
    auto Tie(Callback callback) const {
        return [state = state, callback = std::move(callback)](auto&&... arguments) {
            const std::lock_guard lock(state->mutex);
            if (!state->isCut) Engine::Guarded([&] { callback(std::forward<decltype(arguments)>(arguments)...); });
        };
    }

    /// May be taken again by the thread that holds it, since a kit may answer from inside a request.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(state->mutex); }

    /// Waits for a callback that is running.
    void Cut() {
        const auto lock = Lock();
        state->isCut = true;
    }

private:
    struct State {
        std::recursive_mutex mutex;
        bool isCut = false;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Kits
