#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Engine {

/// The list of listeners behind every `Event`.
class EventBase {
public:
    EventBase() = default;
    /// Listeners belong to the event that they were added to, so a copy starts without any.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~EventBase();

    /// Removes every listener of this owner.
    void Remove(const Object* owner);
    void Clear();
    bool HasListeners() const;
    /// Room for that many listeners, for an event that gets them only once a fight is under way.
    void Reserve(size_t count) { listeners.reserve(count); }

protected:
    /// What tells one listener from another of the same owner: the type of the method or lambda, and its bits.
    struct Key {
        const std::type_info* type = nullptr;
        std::array<std::byte, 32> bits{};

        /// A lambda is known by what it captured, so two added from one line with other captures are two listeners.
        /// That needs captures whose bits are their values, that fit in the key: anything else does not compile.
        template <class Callable>
        static Key Of(const Callable& callable) {
            Key key{&typeid(Callable)};
            if constexpr (!std::is_empty_v<Callable>) {
                static_assert(
                    std::is_trivially_copyable_v<Callable> && std::has_unique_object_representations_v<Callable>,
                    "a listener's captures must be plain values without padding, such as pointers, "
                    "references and whole numbers of one size; else give it a method");
                static_assert(sizeof callable <= sizeof key.bits, "a listener's captures must fit in its key");
                std::memcpy(key.bits.data(), &callable, sizeof callable);
            }
            return key;
        }
        bool operator==(const Key&) const = default;
    };

    struct Listener {
        /// Abilities subscribe at every start, so the memory of a removed listener is kept for the next one.
        static void* operator new(size_t size);
        static void operator delete(void* memory, size_t size);

        virtual ~Listener() = default;
        bool IsLive() const { return !isRemoved && (owner == ObjectId{} || owner.IsAlive()); }

        ObjectId owner;
        Key key;
        bool isRemoved = false;
    };

    /// Holds back the erasing of listeners while one of them may be running.
    struct Raising {
        explicit Raising(EventBase& event) : event(&event), outer(std::exchange(event.raising, this)) {}
        ~Raising();

        /// Null once a listener has destroyed the event. The outermost raise then keeps the listeners until it ends.
        EventBase* event;
        Raising* outer;
        std::vector<std::unique_ptr<Listener>> bereft;
    };

    void Insert(const Object* owner, const Key& key, std::unique_ptr<Listener> listener);
    void Erase(const Object* owner, const Key& key);

    std::vector<std::unique_ptr<Listener>> listeners;

private:
    void Sweep();

    /// The innermost raise under way.
    Raising* raising = nullptr;
};

/// Listeners run in the order in which they were added. Adding one that is already there moves it to the end, and one
/// whose owner is destroyed is dropped. During a raise, a removed listener no longer runs and an added one not yet;
/// a listener that destroys the event ends the raise.
template <class... Args>
class Event : public EventBase {
public:
    /// The method takes the event's arguments, or none.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Add(owner, Key::Of(method), [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                (owner->*method)(std::forward<Args>(args)...);
            } else {
                (owner->*method)();
            }
        });
    }

    /// A lambda counts as the same listener whenever the same owner adds it from the same place in the code with the
    /// same captures.
    template <class Function>
        requires std::is_class_v<Function>
    void Add(const Object* owner, Function function) {
        const Key key = Key::Of(function);
        Add(owner, key, std::move(function));
    }

    /// A listener without an owner, which stays for as long as the event does.
    void Add(std::function<void(Args...)> function) { Add(nullptr, Key{}, std::move(function)); }

    using EventBase::Remove;
    template <class Method>
    void Remove(const Object* owner, Method method) {
        Erase(owner, Key::Of(method));
    }

    /// A listener's exception is logged, and the others still run.
    void Raise(Args... args) {
        ForEach([&](auto& function) { Guarded([&] { function(args...); }); });
    }

    /// A listener's exception ends the raise and reaches the caller.
    void RaiseUnguarded(Args... args) {
        ForEach([&](auto& function) { function(args...); });
    }

private:
    struct Callback : Listener {
        virtual void operator()(Args... args) = 0;
    };

    template <class Function>
    struct CallbackTo final : Callback {
        explicit CallbackTo(Function function) : function(std::move(function)) {}
        void operator()(Args... args) override { function(std::forward<Args>(args)...); }

        Function function;
    };

    template <class Function>
    void Add(const Object* owner, const Key& key, Function function) {
        Insert(owner, key, std::make_unique<CallbackTo<Function>>(std::move(function)));
    }

    template <class Call>
    void ForEach(Call call) {
        if (listeners.empty()) return;
        Raising raise(*this);
        for (size_t i = 0, count = listeners.size(); i < count && raise.event; ++i) {
            if (listeners[i]->IsLive()) call(static_cast<Callback&>(*listeners[i]));
        }
    }
};

}  // namespace Engine
