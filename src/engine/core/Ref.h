#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace Engine {

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A reference that reads as empty once its target is destroyed; `->` and `*` on an empty one throw `EngineError`.
/// `T` is an `Object` or an interface that one implements, and may be incomplete wherever no `Ref` is made from a `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target(target) {
        if (!target) return;
        if constexpr (std::derived_from<U, Object>) {
            id = target->GetObjectId();
        } else {
            id = dynamic_cast<const Object&>(*target).GetObjectId();
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), id(other.id) {}

    /// Null when empty. Never keep the pointer across a frame.
    T* Get() const { return id.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return id.IsAlive(); }
    T* operator->() const {
        if (!id.IsAlive()) ThrowEmptyRef(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id == other.id || (!*this && !other);
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    ObjectId id;
};

}  // namespace Engine
