#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Keeps released things for the next `Get`, last in, first out. `Held` is what stands for one of them: a `Ref`, a
/// `unique_ptr`, a `shared_ptr`, or a container whose capacity is worth keeping.
template <class Held>
class ObjectPool {
public:
    struct Rules {
        std::function<Held()> create;
        std::function<void(Held&)> onGet;
        std::function<void(Held&)> onRelease;
        /// For one that is released while `maxIdle` are already waiting, and for the idle ones at `Clear`.
        std::function<void(Held&)> onDestroy;
        size_t maxIdle = 10'000;
    };

    explicit ObjectPool(Rules rules) : rules(std::move(rules)) {}

    Held Get() {
        const bool isNew = idle.empty();
        Held held = isNew ? rules.create() : std::move(idle.back());
        if (!isNew) idle.pop_back();
        if (rules.onGet) rules.onGet(held);
        return held;
    }

    void Release(Held held) {
        if (rules.onRelease) rules.onRelease(held);
        if (idle.size() < rules.maxIdle) {
            idle.push_back(std::move(held));
        } else if (rules.onDestroy) {
            rules.onDestroy(held);
        }
    }

    void Clear() {
        if (rules.onDestroy) {
            for (Held& held : idle) rules.onDestroy(held);
        }
        idle.clear();
    }

private:
    Rules rules;
    std::vector<Held> idle;
};

/// A pool of plain objects, which come back as they were left. `AppLocal<PlainPool<T>>()` is the shared one.
template <class T>
struct PlainPool : ObjectPool<std::unique_ptr<T>> {
    PlainPool() : ObjectPool<std::unique_ptr<T>>({.create = [] { return std::make_unique<T>(); }}) {}
};

}  // namespace Engine
