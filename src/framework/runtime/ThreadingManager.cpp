/*
 * Queues actions from other threads under a mutex and runs them, in the order queued, on the
 * thread that created the manager.
 */
#include "framework/runtime/ThreadingManager.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace MySystem {

namespace {

struct Dispatcher {
    /// Empty when nothing is queued.
    std::function<void()> Take() {
        const std::lock_guard lock(mutex);
        if (actionQueue.empty()) return nullptr;
        // The lock ends with this function, before the action runs, so a long action never blocks
        // threads that post.
        std::function<void()> action = std::move(actionQueue.front());
        actionQueue.pop_front();
        return action;
    }

    // Starts as the id of no thread, so comparisons fail until `OnCreate` stores one.
    std::atomic<std::thread::id> mainThreadId;
    std::mutex mutex;
    std::deque<std::function<void()>> actionQueue;
};

}  // namespace

bool ThreadingManager::IsOnMainThread() {
    return AppLocal<Dispatcher>().mainThreadId == std::this_thread::get_id();
}

void ThreadingManager::RunOnMainThread(std::function<void()> action) {
    if (!action) return;
    if (IsOnMainThread()) {
        Guarded(action);
        return;
    }
    Dispatcher& dispatcher = AppLocal<Dispatcher>();
    const std::lock_guard lock(dispatcher.mutex);
    dispatcher.actionQueue.push_back(std::move(action));
}

void ThreadingManager::OnCreate() {
    AppLocal<Dispatcher>().mainThreadId = std::this_thread::get_id();
}

// Drains until empty, so work posted meanwhile still runs this frame.
void ThreadingManager::OnFrame() {
    while (const std::function<void()> action = AppLocal<Dispatcher>().Take()) Guarded(action);
}

}  // namespace MySystem
