/*
 * Checks how pausing, focus and resetting combine into one time scale, and how actions posted from
 * other threads reach the main thread. Both parts depend on frames being run: focus changes and
 * posted work take effect as the app advances.
 */
#include <thread>

#include "framework/runtime/ThreadingManager.h"
#include "framework/runtime/TimeSpeedManager.h"
#include "support/TestApp.h"

namespace MySystem {
namespace {

TEST(TimeSpeedManager, PausesAndFocusChangesRestoreTheScaleThatRan) {
    TestApp app;
    auto& manager = SceneObject::Create("Time").AddComponent<TimeSpeedManager>();
    const auto scaleWithFocus = [&](bool focus) {
        app->SetFocus(focus);
        app.Frames();
        return Time::Scale();
    };
    manager.SetupTimeScale(0.5f);
    EXPECT_EQ(scaleWithFocus(false), 0);
    EXPECT_EQ(scaleWithFocus(true), 0.5f);

    // The first pause begins without the focus, while the engine's scale is 0.
    scaleWithFocus(false);
    manager.PauseTimeScale(true);
    // A repeated pause must not store the paused scale of 0 as the one to restore, and a single
    // release must undo both.
    manager.PauseTimeScale(true);
    EXPECT_EQ(scaleWithFocus(true), 0);
    manager.PauseTimeScale(false);
    EXPECT_EQ(Time::Scale(), 0.5f);

    manager.PauseTimeScale(true);
    // Resetting during a pause replaces the remembered 0.5, so the release yields 1.
    manager.ResetTimeScale();
    manager.PauseTimeScale(false);
    EXPECT_EQ(Time::Scale(), 1);

    // A level that is resumed or started behind an ad waits for the focus.
    scaleWithFocus(false);
    manager.PauseTimeScale(true);
    manager.PauseTimeScale(false);
    EXPECT_EQ(Time::Scale(), 0);
    manager.ResetTimeScale();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(scaleWithFocus(true), 1);
}

TEST(ThreadingManager, RunsWhatOtherThreadsPostInTheirOrderOnTheMainOne) {
    TestApp app;
    int ran = 0;
    // Work posted before the component exists is kept, and an action that throws is logged without
    // stopping the next.
    ThreadingManager::RunOnMainThread([] { throw EngineError("posted early"); });
    ThreadingManager::RunOnMainThread([&] { ++ran; });
    SceneObject::Create("Dispatcher").AddComponent<ThreadingManager>();
    ThreadingManager::RunOnMainThread([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    app.Frames();
    EXPECT_EQ(ran, 2);
    EXPECT_THAT(app.TakeErrors(), testing::HasSubstr("posted early"));

    constexpr int posts = 2000;
    std::array<int, 4> counts{};
    std::vector<std::jthread> threads;
    threads.reserve(counts.size());
    for (int& count : counts) {
        threads.emplace_back([&count] {
            for (int i = 0; i < posts; ++i) {
                // The count rises only when action i finds it at i on the main thread. If action 5
                // were lost, it would stay at 5 instead of reaching 2000.
                ThreadingManager::RunOnMainThread(
                    [&count, i] { count += count == i && ThreadingManager::IsOnMainThread(); });
            }
        });
    }
    app.Frames(200);
    // Clearing joins the threads, so the frames after it run whatever was posted last.
    threads.clear();
    app.Frames();
    EXPECT_THAT(counts, testing::Each(posts));
}

}  // namespace
}  // namespace MySystem
