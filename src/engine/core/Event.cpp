#include "engine/core/Event.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

#ifdef NO_MEMORY_REUSE
/// Reuse would hide the use of a removed listener from the address sanitizer.
constexpr size_t blockSize = 0;
#else
/// Large enough for any listener that is a method.
constexpr size_t blockSize = 88;
#endif

struct SpareBlock {
    SpareBlock* next;
};
thread_local SpareBlock* spareBlocks = nullptr;

}  // namespace

/// Blocks are taken from the heap a batch at a time, so that the listeners of a fight's first moments leave room for
/// those of its busiest one.
constexpr size_t blocksPerBatch = 256;

void* EventBase::Listener::operator new(size_t size) {
    if (size > blockSize) return ::operator new(size);
    if (!spareBlocks) {
        auto* const batch = static_cast<std::byte*>(::operator new(blockSize* blocksPerBatch));
        for (size_t i = 1; i < blocksPerBatch; ++i) spareBlocks = new (batch + i * blockSize) SpareBlock{spareBlocks};
        return batch;
    }
    return std::exchange(spareBlocks, spareBlocks->next);
}

void EventBase::Listener::operator delete(void* memory, size_t size) {
    if (size > blockSize) return ::operator delete(memory);
    // A batch is never given back: its blocks stay on the spare list for as long as the program runs.
    spareBlocks = new (memory) SpareBlock{spareBlocks};
}

EventBase::Raising::~Raising() {
    if (!event) return;
    event->raising = outer;
    event->Sweep();
}

EventBase::~EventBase() {
    for (Raising* raise = raising; raise; raise = raise->outer) {
        raise->event = nullptr;
        if (!raise->outer) raise->bereft.swap(listeners);
    }
}

void EventBase::Remove(const Object* owner) {
    for (auto& listener : listeners) listener->isRemoved |= listener->owner == owner->GetObjectId();
    Sweep();
}

void EventBase::Clear() {
    for (auto& listener : listeners) listener->isRemoved = true;
    Sweep();
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(listeners, &Listener::IsLive);
}

void EventBase::Insert(const Object* owner, const Key& key, std::unique_ptr<Listener> listener) {
    if (owner) {
        Erase(owner, key);
        listener->owner = owner->GetObjectId();
    }
    listener->key = key;
    listeners.push_back(std::move(listener));
}

void EventBase::Erase(const Object* owner, const Key& key) {
    for (auto& listener : listeners) {
        listener->isRemoved |= listener->owner == owner->GetObjectId() && listener->key == key;
    }
    Sweep();
}

void EventBase::Sweep() {
    if (!raising) std::erase_if(listeners, [](const auto& listener) { return !listener->IsLive(); });
}

}  // namespace Engine
