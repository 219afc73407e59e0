/*
 * Plays the clips of TestModel through state machines written as JSON and checks root motion,
 * events, blends, transitions and attachments. A test first calls Provide to publish the machine,
 * then Spawn to create a figure that uses it, then lets fixed steps pass. Clip events and state
 * behaviours both write to the diary of the figure's Puppet, so one list shows their order. The
 * expected numbers follow from the clips' lengths and distances and a step of 0.02 s.
 */
#include "TestModel.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachine.h"
#include "engine/assets/Model.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Files.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr int x = AnimatorHash("X"), y = AnimatorHash("Y"), move = AnimatorHash("Move"), go = AnimatorHash("Go");

MATCHER_P(IsNear, expected, "") {
    return Distance(arg, expected) < 0.002f;
}

/// Follows its root motion, and keeps a diary.
struct Puppet : Component {
    // The animator only reports the motion of the step; this override applies it. The rotation is
    // multiplied from the left, so it turns the figure in world space.
    void OnRootMotion() override {
        const Animator& animator = Owner().Require<Animator>();
        Owner().SetPositionAndRotation(Owner().Position() + animator.DeltaPosition(),
                                       animator.DeltaRotation() * Owner().Rotation());
    }
    std::vector<std::string> diary;
};

struct Diarist : StateBehaviour {
    static void Describe(Type<Diarist>& type) { type.Base<StateBehaviour>(); }
    // Copies the counter as well. From then on each copy counts for itself, which the test with
    // two animators relies on.
    std::unique_ptr<StateBehaviour> Clone() const override { return std::make_unique<Diarist>(*this); }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override { Write(animator, "enter"); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&) override { ++updates; }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override { Write(animator, "exit"); }
    // The entry carries the number of updates so far, so "exit 3" also tells how long the state
    // was active.
    void Write(Animator& animator, const char* what) const {
        animator.Owner().Require<Puppet>().diary.push_back(fmt::format("{} {}", what, updates));
    }
    int updates = 0;
};

struct Animation : testing::Test {
    Animation() {
        TypeRegistry::Global().Add<Puppet>();
        TypeRegistry::Global().Add<Diarist>();
        // Model names such as "figure.glb" are looked up in the baked folder, so it must point to
        // where the next lines write the files. The app member already exists when this body runs.
        Host::Current().bakedFolder = app.DataFolder();
        Files::Write(app.DataFolder() / "figure.glb", TestModel().Glb());
        Files::Write(app.DataFolder() / "giant.glb", TestModel(1.5f).Glb());
    }

    // Takes the inside of the "states" object, without its braces. Doubled braces are literal ones
    // for fmt. The machine-wide fade of 0 makes states switch at once unless a state sets its own.
    static void Provide(std::string_view states) {
        Assets::Provide("machine", fmt::format(R"({{"clips": "figure.glb", "fade": 0, "states": {{{}}},
            "parameters": {{"X": "Float", "Y": "Float", "Move": "Int", "Go": "Trigger", "Again": "Trigger"}}}})",
                                               states));
    }

    // The text in more is spliced in behind the Puppet component, so it must begin with a comma
    // unless it is empty.
    Animator& Spawn(std::string_view model = "figure.glb", std::string_view more = "") {
        const std::string json = fmt::format(
            R"({{"Animator": {{"model": "{}", "stateMachine": "machine"}}, "Puppet": {{}} {}}})", model, more);
        SceneObject& object = app.Spawn(json);
        Animator& animator = object.Require<Animator>();
        animator.clipEvent.Add([&object](const std::string& name) { object.Require<Puppet>().diary.push_back(name); });
        return animator;
    }

    // Counts fixed steps, not frames, since a frame may hold none or several. If the last frame
    // holds several, it can pass the count.
    void Steps(int count) {
        const int64_t last = Time::StepCount() + count;
        while (Time::StepCount() < last) app.Frames();
    }

    static std::vector<std::string>& Diary(Animator& animator) { return animator.Owner().Require<Puppet>().diary; }

    TestApp app;
};

TEST_F(Animation, RootMotionAndClipEventsAreTheSameAtEveryFrameRate) {
    Provide(R"("Dash": {"clip": "run", "events": {"Start": 0, "Stride": 50, "End": 100}})");
    for (const double rate : {30, 60, 144}) {
        app.framesPerSecond = rate;
        Animator& animator = Spawn("figure.glb", R"(, "rotation": 90)");
        app.Run(2);
        // The clip carries the root 2 forward in 0.5 s and does not loop, so the remaining time
        // must add nothing. A rotation of 90 turns +z into +x.
        EXPECT_THAT(animator.Owner().Position(), IsNear(Vec3(2, 0, 0))) << rate;
        EXPECT_THAT(Diary(animator), ElementsAre("Start", "Stride", "End")) << rate;
    }
}

TEST_F(Animation, ALoopLosesNoDistanceAndLongerLegsGoFurther) {
    Provide(R"("Run": {"clip": "run", "loop": true, "speed": 1.1, "events": {"Step": [25, 75]}})");
    Animator &figure = Spawn(), &giant = Spawn("giant.glb");
    Steps(100);
    // 2 units in 0.5 s at speed 1.1 is 4.4 a second, or 8.8 in the 2 s of 100 steps. The giant's
    // hips are 1.5 times as high, so it covers 13.2. The time makes 4.4 rounds: eight events in
    // four rounds, and a ninth at 25 percent of the fifth.
    EXPECT_THAT(figure.Owner().Position(), IsNear(Vec3(0, 0, 8.8f)));
    EXPECT_THAT(giant.Owner().Position(), IsNear(Vec3(0, 0, 13.2f)));
    EXPECT_EQ(Diary(figure).size(), 9u);
    EXPECT_THAT(giant.BonePosition(HumanBone::Hips).value(), IsNear(Vec3(0, 1.5f, 13.2f)));
    EXPECT_FALSE(giant.BonePosition(HumanBone::Head));
}

TEST_F(Animation, RootRotationTurnsWhatFollows) {
    Provide(R"("Turn": {"clip": "turnLeft", "next": {"state": "Dash"}}, "Dash": {"clip": "run"})");
    const Animator& animator = Spawn();
    Steps(50);
    // The turn takes 0.1 s and the dash 0.5 s, so both are over within the 1 s of 50 steps.
    // Forward after a left turn is -x.
    EXPECT_THAT(animator.Owner().Position(), IsNear(Vec3(-2, 0, 0)));
}

TEST_F(Animation, BlendsFollowTheirParameters) {
    Provide(R"("Move": {"loop": true, "blend": ["X", "Y"], "points": [[0, 1, "run"], [-1, 0, "left"],
        [0, 2, {"blend": "Move", "points": [[0, {"clip": "run", "speed": 2}], [2, {"clip": "run", "speed": 4}]]}]]})");
    Animator& animator = Spawn();
    // Each case holds X, Y and Move, then the velocity. "run" makes 4 a second and "left" 2.
    // Halfway between them gives (-1, 0, 2). At Y = 1.5 run's 4 and the inner blend's 8 average to
    // 6; at Move = 1 the inner blend lies between 8 and 16, so 12. Values beyond the points, like
    // 9, stay at the nearest one.
    const std::pair<Vec3, Vec3> cases[] = {{{0, 1, 0}, {0, 0, 4}},         {{-1, 0, 0}, {-2, 0, 0}},
                                           {{-0.5f, 0.5f, 0}, {-1, 0, 2}}, {{0, 1.5f, 0}, {0, 0, 6}},
                                           {{0, 2, 1}, {0, 0, 12}},        {{0, 9, 9}, {0, 0, 16}}};
    for (const auto& [parameters, velocity] : cases) {
        animator.SetFloat(x, parameters.x);
        animator.SetFloat(y, parameters.y);
        animator.SetInteger(move, int(parameters.z));
        Steps(1);
        EXPECT_THAT(animator.DeltaPosition() / Time::Step(), IsNear(velocity));
    }
}

TEST_F(Animation, TheFirstOpenStateWinsAndTriggersWaitUntilUsed) {
    Provide(R"("Idle": {"clip": "idle"},
        "Fast": {"when": {"X": "> 2"}}, "Slow": {"when": {"X": "> 1"}, "next": {"state": "Idle", "when": {"X": "< 1"}}},
        "Blows": {"on": ["Go", "Again"], "when": {"Y": "!= 5"}, "next": {"state": "Idle", "at": 50}, "states": {
            "Punch": {"when": {"Move": [1, 2]}, "clip": "punch"}}})");
    Animator& animator = Spawn();
    const auto after = [&](int id, float value, int steps) {
        animator.SetFloat(id, value);
        Steps(steps);
        return animator.CurrentStateName();
    };
    // X = 3 opens both Fast and Slow, and the one listed first is taken.
    EXPECT_EQ(after(x, 3, 2), "Fast");
    EXPECT_EQ(after(x, 2, 1), "Slow");
    EXPECT_EQ(after(x, 0, 1), "Idle");
    animator.SetTrigger(go);
    animator.SetTrigger(AnimatorHash("Again"));
    // Y = 5 keeps the group of blows shut, so the triggers stay set through this step and the
    // next, until Y changes.
    EXPECT_EQ(after(y, 5, 1), "Idle");
    EXPECT_EQ(after(move, 2, 1), "Idle");
    EXPECT_TRUE(animator.GetBool(go));
    // The punch lasts 20 steps and "at": 50 leaves it after 10, so the checks at 9 and 12 steps
    // enclose that moment.
    EXPECT_EQ(after(y, 0, 9), "Punch");
    EXPECT_EQ(after(y, 0, 3), "Idle");
}

TEST_F(Animation, EachAnimatorHasItsOwnBehavioursAndLeavesAStateBeforeRestartingIt) {
    Provide(R"("Punch": {"clip": "punch", "on": "Go", "fade": 0.2, "behaviours": {"Diarist": {}}})");
    Animator &first = Spawn(), &second = Spawn();
    Steps(3);
    first.SetTrigger(go);
    Steps(20);
    // The same count in "exit 3" and "enter 3" shows that no update falls between leaving and
    // entering again. The second animator never got the trigger.
    EXPECT_THAT(Diary(first), ElementsAre("enter 0", "exit 3", "enter 3"));
    EXPECT_THAT(Diary(second), ElementsAre("enter 0"));
}

TEST_F(Animation, AnInterruptedCrossFadeDoesNotJump) {
    Provide(R"("Reach": {"clip": "punch", "speed": 50, "when": {"Move": 0}, "fade": 0.2},
               "Idle": {"clip": "idle", "when": {"Move": 1}, "fade": 0.2})");
    Animator& animator = Spawn();
    const auto reach = [&] { return animator.BonePosition(HumanBone::LeftHand)->z; };
    // At speed 50 the 0.4 s clip is over within a single step, so the hand is fully stretched at z
    // = 1.
    Steps(1);
    animator.SetInteger(move, 1);
    Steps(5);
    EXPECT_NEAR(reach(), 0.5f, 0.001f);
    animator.SetInteger(move, 0);
    Steps(1);
    // The old fade of ten steps goes on beneath the new one and reaches 0.4 in this step. The new
    // fade weighs 0.1 towards z = 1, which gives 0.1 + 0.9 * 0.4 = 0.46, close to the 0.5 before.
    EXPECT_NEAR(reach(), 0.1f + 0.9f * 0.4f, 0.001f);
}

TEST_F(Animation, DampedWritesIgnoreTheFrameRateAndRefuseWhatIsNotFinite) {
    Provide(R"("Idle": {})");
    Animator& animator = Spawn();
    // Both loops add up to 0.1 s, exactly one damping time, so both values reach 1 - 1/e = 0.632.
    // The NAN written afterwards must leave X unchanged.
    for (int i = 0; i < 3; ++i) animator.SetFloat(x, 1, 0.1f, 1 / 30.f);
    for (int i = 0; i < 12; ++i) animator.SetFloat(y, 1, 0.1f, 1 / 120.f);
    animator.SetFloat(x, NAN);
    EXPECT_NEAR(animator.GetFloat(x), 0.632f, 0.001f);
    EXPECT_NEAR(animator.GetFloat(y), 0.632f, 0.001f);
    EXPECT_THAT(app.TakeErrors(), testing::HasSubstr("not finite"));
}

TEST_F(Animation, AttachmentsFollowInTheStepWhileTheyCanTouchAndBetweenStepsForDrawing) {
    Provide(R"("Punch": {"clip": "punch"})");
    Animator& animator = Spawn("figure.glb", R"(, "children": {"Fist": {"position": [0, 0.1, 0],
        "BoneAttachment": {"bone": "LeftHand"}, "SphereCollider": {"isTrigger": true, "enabled": false}}})");
    const SceneObject& fist = animator.Owner().Child(0);
    Steps(2);
    // With its collider disabled the fist is not moved by steps and stays at its spawned place.
    EXPECT_THAT(fist.Position(), IsNear(Vec3(0, 0.1f, 0)));
    fist.Require<Collider>().SetEnabled(true);
    Steps(2);
    EXPECT_THAT(fist.Position(), IsNear(Vec3(-0.5f, 1.1f, 0.2f)));

    Animator::PoseAllForDrawing();
    // The hand moves 0.05 per step. Drawing shows a moment between the third step, at 0.15, and
    // the fourth, at 0.2.
    const float drawn = Lerp(0.15f, 0.2f, Time::StepBlend());
    EXPECT_THAT(fist.Position(), IsNear(Vec3(-0.5f, 1.1f, drawn)));
    EXPECT_THAT(Vec3(animator.SkinMatrices()[1][3]), IsNear(Vec3(-0.5f, 1, drawn)));
}

TEST_F(Animation, AFaultyStateMachineIsAnErrorThatNamesTheFileAndThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("A": {"clip": "fly"})", R"(/A/clip: there is no clip "fly")"},
        {R"("A": {"next": {"state": "B"}})", R"(/A/next: there is no state "B")"},
        {R"("A": {"when": {"Z": 1}})", R"(/A/when/Z: there is no parameter "Z")"},
        {R"("A": {"on": "X"})", R"(/A/on: "X" is no trigger)"},
        {R"("A": {"lop": true})", R"(/A: there is no field "lop")"},
        {R"("A": {"blend": "X", "points": [[0, "run"], [0, "idle"]]})", "/A/blend: two points"},
    };
    for (const auto& [states, problem] : cases) {
        Provide(states);
        EXPECT_THAT(ErrorOf([] { Assets::Load<StateMachine>("machine"); }),
                    testing::StartsWith(std::string("machine.json at /states") + problem));
    }
}

TEST_F(Animation, AStylePrefersItsOwnClipsAndFallsBackOnThePlainOnes) {
    Assets::Provide("machine", R"({"clips": "figure.glb", "style": "slow", "fade": 0,
        "states": {"Run": {"clip": "run", "next": {"state": "Left"}}, "Left": {"clip": "left"}}})");
    Animator& animator = Spawn();
    // slow_run replaces run and covers 1 instead of 2. There is no slow_left, so the plain clip
    // follows. Together they need 50 steps.
    Steps(60);
    EXPECT_THAT(animator.Owner().Position(), IsNear(Vec3(-1, 0, 1)));
}

}  // namespace
}  // namespace Engine
