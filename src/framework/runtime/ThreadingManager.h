#pragma once

#include <functional>

#include "framework/core/Prelude.h"

namespace MySystem {

/// Brings work from other threads to the main one. Without an active one in the scene, posted work only piles up.
class ThreadingManager : public Component {
public:
    /// False everywhere until a `ThreadingManager` has been created.
    static bool IsOnMainThread();
    /// Runs the action at once on the main thread, and from any other in the next frame. Its exception is logged.
    static void RunOnMainThread(std::function<void()> action);

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace MySystem
