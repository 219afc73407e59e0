#pragma once

#include <atomic>

namespace Engine {

namespace Detail {
void* CreateAppLocal(std::atomic<void*>& slot, void* (*create)(), void (*destroy)(void*));
/// Last created, first destroyed.
void DestroyAppLocals();
}  // namespace Detail

/// The running application's one `T`: created at its first use, from any thread, and destroyed when the application
/// ends, after all scene objects. Engine systems and the game's statics live here, so that a second launch in the same
/// process starts afresh. A `T` whose destructor needs another app-local asks for it in its constructor too.
template <class T>
T& AppLocal() {
    static std::atomic<void*> slot = nullptr;
    void* instance = slot.load(std::memory_order_acquire);
    if (!instance) [[unlikely]] {
        instance = Detail::CreateAppLocal(
            slot, []() -> void* { return new T(); }, [](void* old) { delete static_cast<T*>(old); });
    }
    return *static_cast<T*>(instance);
}

}  // namespace Engine
