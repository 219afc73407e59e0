#include "engine/core/AppLocal.h"

#include <mutex>
#include <vector>

namespace Engine::Detail {

namespace {

struct Entry {
    std::atomic<void*>* slot;
    void (*destroy)(void*);
};

std::recursive_mutex mutex;
std::vector<Entry> entries;

}  // namespace

void* CreateAppLocal(std::atomic<void*>& slot, void* (*create)(), void (*destroy)(void*)) {
    const std::lock_guard lock(mutex);
    if (!slot) {
        slot = create();
        entries.push_back({&slot, destroy});
    }
    return slot;
}

void DestroyAppLocals() {
    while (true) {
        // Unlocked while destroying, since a destructor may wait for a thread that is asking for an app-local.
        std::unique_lock lock(mutex);
        if (entries.empty()) return;
        const Entry entry = entries.back();
        entries.pop_back();
        lock.unlock();
        entry.destroy(*entry.slot);
        *entry.slot = nullptr;
    }
}

}  // namespace Engine::Detail
