#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>

namespace MySystem {

/// An unbounded first-in, first-out queue of spare objects. `TPooled` is a pointer or another cheap handle.
template <class TPooled>
class Pool {
public:
    /// Gives its object back when it is disposed or goes out of scope, whichever comes first.
    class Handle {
    public:
        Handle(Pool& pool, TPooled pooled) : pool(&pool), pooled(std::move(pooled)) {}
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle() { Dispose(); }

        void Dispose() {
            if (pool) std::exchange(pool, nullptr)->Release(std::move(pooled));
        }

    private:
        Pool* pool;
        TPooled pooled;
    };

    explicit Pool(std::function<TPooled()> create, std::function<void(TPooled&)> onRelease = {})
        : create(std::move(create)), onRelease(std::move(onRelease)) {
        if (!this->create) throw std::invalid_argument("create");
    }

    TPooled Get() {
        if (spares.empty()) return create();
        TPooled pooled = std::move(spares.front());
        spares.pop_front();
        return pooled;
    }

    [[nodiscard]] Handle Get(TPooled& pooled) {
        pooled = Get();
        return Handle(*this, pooled);
    }

    void Release(TPooled pooled) {
        if (onRelease) onRelease(pooled);
        spares.push_back(std::move(pooled));
    }

private:
    std::function<TPooled()> create;
    std::function<void(TPooled&)> onRelease;
    std::deque<TPooled> spares;
};

}  // namespace MySystem
