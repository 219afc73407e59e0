/*
 * Checks when tasks, timers and tweens run, end and are cancelled. Most tests start jobs on a
 * Worker, let time pass through the app, and look at what the jobs left in local variables. A job
 * stops with the object it was started on, while a task that waits for another object's answer
 * gets an EngineError when that object goes.
 */
#include "engine/async/Tween.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

struct Worker : Component {
    Task<int> Answer(float seconds) {
        co_await Delay(seconds);
        // Counts only after the delay, so a cancelled call leaves answers as it was.
        co_return ++answers;
    }
    int answers = 0;
};

// The text behind outcome must outlive the task. It stays untouched if the task itself is
// cancelled, which tells that case apart from "gone".
Task<> Ask(Ref<Worker> worker, std::string* outcome) {
    try {
        *outcome = std::to_string(co_await worker->Answer(1));
    } catch (const EngineError&) {
        *outcome = "gone";
    }
}

struct Tasks : testing::Test {
    static Worker& Hire() { return SceneObject::Create("worker").AddComponent<Worker>(); }
    TestApp app;
};

TEST_F(Tasks, EndWithTheirOwners) {
    Worker &asker = Hire(), &doomedAsker = Hire(), &worker = Hire(), &doomedWorker = Hire();
    std::string answered, cancelled, failed;
    asker.Start(Ask(worker, &answered));
    const Job job = doomedAsker.Start(Ask(worker, &cancelled));
    asker.Start(Ask(doomedWorker, &failed));
    doomedAsker.Owner().Destroy();
    doomedWorker.DestroyComponent();
    app.Run(2);
    // The first asker gets its answer, the second ends with its own owner and writes nothing, and
    // the third loses its worker.
    EXPECT_EQ(answered + "," + cancelled + "," + failed, "1,,gone");
    EXPECT_EQ(worker.answers, 1);
    EXPECT_FALSE(job.IsRunning());
}

TEST_F(Tasks, EndAtOnceWhenAnEarlierOneDeletesTheirOwner) {
    Worker& worker = Hire();
    auto owner = std::make_unique<Object>();
    std::string outcome;
    // Started first, so it runs first when all three fall due at one second. The timer and the
    // task of the deleted owner must then not run any more.
    worker.After(1, [&] { owner.reset(); });
    StartTimer(*owner, 1, [&] { outcome = "timer"; });
    StartTask(*owner, Ask(worker, &outcome));
    app.Run(2);
    EXPECT_EQ(outcome, "");
}

TEST_F(Tasks, TimersKeepTheirClocksAndMayCancelThemselves) {
    Worker& worker = Hire();
    int scaled = 0, unscaled = 0, frames = 0;
    worker.After(1, [&] { ++scaled; });
    worker.After(
        1, [&] { ++unscaled; }, Clock::Unscaled);
    Job repeating;
    // The callback captures the variable by reference, so it finds the assigned job when it
    // cancels itself in the third frame.
    repeating = worker.EveryFrame([&] {
        if (++frames == 3) repeating.Cancel();
    });
    Time::SetScale(0.5f);
    app.Frames(59);
    EXPECT_EQ(unscaled, 0);
    app.Frames();
    EXPECT_EQ(std::tuple(scaled, unscaled, frames), std::tuple(0, 1, 3));
    // At half speed one scaled second takes 120 frames, and these are the last 60 of them.
    app.Frames(60);
    EXPECT_EQ(scaled, 1);
}

TEST_F(Tasks, OneThatIsCancelledByItsOwnConditionNeverResumes) {
    Job job;
    bool wasResumed = false;
    // The pointers are parameters, not captures, because the lambda object dies with this
    // statement while parameters are kept in the coroutine. IsRunning holds the condition back
    // until job has been assigned.
    job = Hire().Start([](Job* own, bool* resumed) -> Task<> {
        co_await Until([own] { return own->IsRunning() && (own->Cancel(), true); });
        *resumed = true;
    }(&job, &wasResumed));
    app.Frames(2);
    EXPECT_FALSE(job.IsRunning() || wasResumed);
}

TEST_F(Tasks, AllWaitsForTheSlowestAndFailuresAreLogged) {
    Worker& worker = Hire();
    const Job both = worker.Start(All(worker.Answer(1), worker.Answer(2)));
    worker.Start(
        []() -> Task<> { co_await Until([] { return Time::Now() < 1 ? false : throw EngineError("late"); }); }());
    app.Run(1.5);
    EXPECT_TRUE(both.IsRunning());
    EXPECT_EQ(app.TakeErrors(), "EngineError: late\n");
    app.Run(0.5);
    EXPECT_FALSE(both.IsRunning());
}

TEST_F(Tasks, TweensEndExactly) {
    SceneObject &grown = SceneObject::Create("grown"), &punched = SceneObject::Create("punched");
    bool isComplete = false;
    TweenScale(grown, Vec3(3), {.duration = 1, .ease = Ease::InQuad, .onComplete = [&] { isComplete = true; }});
    PunchScale(punched, Vec3(1), 1, {.duration = 1});
    app.Run(0.5);
    // InQuad gives 0.5 * 0.5 = 0.25 at half time, so the scale is 1 + 2 * 0.25 = 1.5.
    EXPECT_NEAR(grown.LocalScale().x, 1.5, 1e-3);
    EXPECT_GT(punched.LocalScale().x, 1.2);
    app.Run(0.5);
    EXPECT_TRUE(isComplete);
    EXPECT_EQ(grown.LocalScale(), Vec3(3));
    EXPECT_EQ(punched.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Engine
