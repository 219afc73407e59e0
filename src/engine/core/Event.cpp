#include "engine/core/Event.h"

#include <algorithm>

namespace Engine {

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
    if (raiseDepth == 0) std::erase_if(listeners, [](const auto& listener) { return !listener->IsLive(); });
}

}  // namespace Engine
