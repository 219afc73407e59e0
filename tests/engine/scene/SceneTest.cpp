/*
 * Checks the order in which handlers of scene objects run, what happens when objects come and go
 * in the middle of things, how scenes and launches replace each other, and how transforms follow
 * and blend. Components made for the tests append the object's name and the event to one text kept
 * for the app. A test runs some frames, takes that text and compares it with the order it expects.
 * Taking it also empties it, so the next check sees only what came after.
 */
#include "engine/assets/Assets.h"
#include "engine/core/AppLocal.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

struct Trace {
    std::string text;
};

std::string TakeTrace() {
    return std::exchange(AppLocal<Trace>().text, {});
}

struct Tracer : Component {
    void Note(std::string_view what) { AppLocal<Trace>().text += fmt::format("{}.{} ", Owner().Name(), what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override {
        Note("frame");
        // Emptied before it is called, so the callback runs once, even when it throws as one of
        // the tests makes it do.
        if (inFrame) std::exchange(inFrame, {})();
    }
    void OnAfterFrame() override { Note("after"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::function<void()> inFrame;
};

/// Takes notice of root motion, which a tracer does not.
struct Hearer : Tracer {
    void OnRootMotion() override {
        Note("motion");
        if (onMotion) std::exchange(onMotion, {})();
    }
    std::function<void()> onMotion;
};

struct Scene : testing::Test {
    Scene() {
        TypeRegistry::Global().Add<Tracer>();
        // A physics step lasts 0.02, so at this rate a frame holds one step and a trace shows
        // "step" once for each object.
        app.framesPerSecond = 50;
    }

    /// "a" with the children "b" and "c", past their first frame.
    SceneObject& SpawnThree() {
        SceneObject& a =
            app.Spawn(R"({"name": "a", "Tracer": {}, "children": {"b": {"Tracer": {}}, "c": {"Tracer": {}}}})");
        app.Frames();
        TakeTrace();
        return a;
    }

    TestApp app;
};

TEST_F(Scene, RunsHandlersInOrder) {
    SceneObject& a = app.Spawn(
        R"({"name": "a", "Tracer": {}, "children": {"b": {"Tracer": {}}, "off": {"active": false, "Tracer": {}}}})");
    // One handler runs on all the objects, parent before child, before the next handler begins.
    // The inactive child is not even created until it is switched on.
    EXPECT_EQ(TakeTrace(), "a.create b.create a.enable b.enable ");
    app->SetFocus(false);
    app.Frames();
    EXPECT_EQ(TakeTrace(), "a.blur b.blur a.first b.first a.step b.step a.frame b.frame a.after b.after ");
    a.Find("off")->SetActive(true);
    EXPECT_EQ(TakeTrace(), "off.create off.enable ");
}

TEST_F(Scene, ANoticeReachesTheComponentsThatTakeItAsTheyComeAndGo) {
    SceneObject& a = SpawnThree();
    a.NotifyRootMotion();
    Hearer& first = a.AddComponent<Hearer>();
    // Adds a second hearer while the notice is being passed round. It is created and enabled at
    // once, but hears only the next notice.
    first.onMotion = [&] { a.AddComponent<Hearer>(); };
    TakeTrace();
    a.NotifyRootMotion();
    EXPECT_EQ(TakeTrace(), "a.motion a.create a.enable ");
    a.NotifyRootMotion();
    EXPECT_EQ(TakeTrace(), "a.motion a.motion ");

    first.SetEnabled(false);
    a.NotifyRootMotion();
    EXPECT_EQ(TakeTrace(), "a.disable a.motion ");
    first.SetEnabled(true);
    first.DestroyComponent();
    app.Frames();
    TakeTrace();
    a.NotifyRootMotion();
    EXPECT_EQ(TakeTrace(), "a.motion ");
}

TEST_F(Scene, DisablingAndDestroyingInTheMiddleOfAFrame) {
    SceneObject& a = SpawnThree();
    const Ref<SceneObject> b = a.Find("b"), c = a.Find("c");
    const Ref<Tracer> doomed = c->GetComponent<Tracer>();
    a.Require<Tracer>().inFrame = [&] {
        b->SetActive(false);
        c->Destroy();
        c->Destroy();
        // Destroy only marks the object: the second call changes nothing, and c counts as alive
        // until the frame ends.
        EXPECT_TRUE(c);
        throw EngineError("boom");
    };
    app.Frames();
    // Disabled during a's turn, b gets neither "frame" nor "after", while c still gets both before
    // it goes. The exception ends the callback alone and is reported as an error, so the frame
    // runs on to its end.
    EXPECT_EQ(TakeTrace(), "a.step b.step c.step a.frame b.disable c.frame a.after c.after c.disable c.destroy ");
    EXPECT_EQ(app.TakeErrors(), "EngineError: boom\n");

    // New objects take over the freed slots, which must not bring the old references back.
    SpawnThree();
    EXPECT_FALSE(c || doomed);
    EXPECT_THAT(ErrorOf([&] { doomed->Note(""); }), testing::HasSubstr("destroyed Tracer"));
}

TEST_F(Scene, ASceneIsHeldBackThenReplacesAllButTheKept) {
    SpawnThree();
    struct Litterer : Component {
        // Makes a new object while the old scene is being taken down; that one has to go as well.
        void OnDestroy() override { SceneObject::Create("litter"); }
    };
    SceneObject::Create("litterer").AddComponent<Litterer>();
    SceneObject::Create("kept").KeepAcrossScenes();
    Assets::Provide("scenes/next", R"({"children": {"x": {"Tracer": {}}, "y": {"tag": "Player", "Tracer": {}}}})");
    SceneLoad load("scenes/next");
    app.Frames(10);
    EXPECT_EQ(load.Progress(), 0.9f);
    EXPECT_FALSE(Scenes::Find("x"));

    TakeTrace();
    load.Activate();
    app.Frames();
    // The old objects are all disabled and destroyed before the first new one is created.
    EXPECT_THAT(TakeTrace(),
                testing::EndsWith("c.disable a.destroy b.destroy c.destroy x.create y.create x.enable y.enable "));
    app.Frames();
    EXPECT_EQ(load.Progress(), 1);
    EXPECT_TRUE(Scenes::Find("kept") && !Scenes::Find("a") && Scenes::FindWithTag("Player"));
    EXPECT_FALSE(Scenes::Find("litter"));

    SceneLoad missing("scenes/missing");
    app.Frames(3);
    EXPECT_THAT(ErrorOf([&] { missing.Progress(); }), testing::HasSubstr("scenes/missing.json"));
}

TEST_F(Scene, ASecondLaunchStartsAfresh) {
    // Held as a Ref, which can tell that its object is gone; a plain reference would dangle after
    // the relaunch.
    const Ref<SceneObject> old = SpawnThree();
    AppLocal<Trace>().text = "left over";
    Time::SetScale(0);
    app.Relaunch();
    EXPECT_FALSE(old);
    EXPECT_TRUE(Scenes::Roots().empty());
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::Now(), 0);
}

TEST_F(Scene, TransformsFollowTheirParentsAndBlendSteps) {
    SceneObject& parent = app.Spawn(
        R"({"position": [1, 0, 0], "rotation": 90, "scale": 2, "children": {"child": {"position": [0, 0, 1]}}})");
    SceneObject& child = parent.Child(0);
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved by
    // the parent's (1, 0, 0) to (3, 0, 0).
    EXPECT_LT(Distance(child.Position(), {3, 0, 0}), 1e-5);
    child.SetPosition({NAN, 0, 0});
    EXPECT_TRUE(IsFinite(child.Position()));

    parent.SetStepped(true);
    OnPhase(Phase::Motors, [&] { parent.SetPosition(parent.Position() + Axis::up); });
    app->RunFrame(0.025);
    EXPECT_EQ(parent.Position().y, 1);
    // Of the 0.025, one step uses 0.02 and leaves 0.005, a quarter of a step, so the parent is
    // drawn a quarter of the way from 0 to 1.
    EXPECT_NEAR(parent.DrawPosition().y, 0.25, 1e-4);

    app->RunFrame(60);
    // The 0.005 left over and a third of a second make 0.338, enough for 16 more steps after the
    // first.
    EXPECT_EQ(Time::StepCount(), 17) << "a stall counts as a third of a second";
}

}  // namespace
}  // namespace Engine
