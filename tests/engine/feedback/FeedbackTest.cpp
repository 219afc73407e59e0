/*
 * Drives feedback components through simulated time and reads their effects from the renderer,
 * particles, haptics, vignette and clock. A player starts its feedbacks at their delays, the time
 * manager combines slow motions, and the bar and shaker move over several frames. Much depends on
 * which clock a component follows, so some tests slow or stop game time while the app runs on.
 */
#include "engine/core/Time.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FeedbackTimeManager.h"
#include "engine/feedback/FloatingBar.h"
#include "engine/platform/Haptics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostVolume.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

TEST(FeedbackPlayer, PlaysEachFeedbackAtItsDelayUntilStopped) {
    TestApp app;
    // The first feedback names no particle system, which makes it the faulty one. The other
    // particles feedback names its own object with "." and waits half a second.
    const SceneObject& object = app.Spawn(R"({"ModelRenderer": {}, "ParticleSystem": {"burst": 5, "lifetime": 1},
        "FeedbackPlayer": {"feedbacks": [
            {"type": "ParticlesFeedback"},
            {"type": "FlashFeedback", "seconds": 0.2},
            {"type": "ParticlesFeedback", "particles": ".", "delay": 0.5},
            {"type": "HapticFeedback", "strength": 0.5}]}})");
    auto& player = object.Require<FeedbackPlayer>();
    const auto& particles = object.Require<ParticleSystem>();

    player.Play({}, 0.5f);
    EXPECT_NE(app.TakeErrors(), "") << "the first feedback is faulty, and must not hold up the others";
    EXPECT_FLOAT_EQ(object.Require<ModelRenderer>().CurrentFlash().a, 0.4f);
    // The strength of 0.5 is scaled by the intensity of 0.5 given to Play.
    EXPECT_FLOAT_EQ(Haptics::TakePulse().value().strength, 0.25f);
    // At 0.4 s the delayed burst is still due, so the player counts as playing; at 0.6 s it has
    // fired its 5 particles and nothing is left to start.
    app.Run(0.4);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(particles.ParticleCount(), 0);
    app.Run(0.2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(particles.ParticleCount(), 5);

    Haptics::SetEnabled(false);
    player.Play();
    player.Stop();
    // Playing again reports the faulty feedback again, so that expected error is taken away here.
    app.TakeErrors();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(Haptics::TakePulse());
    EXPECT_EQ(object.Require<ModelRenderer>().CurrentFlash().a, 0);
    // One second outlasts both the 0.5 s delay and the particles' lifetime of 1 s. A count of 0
    // shows that the stopped burst never came and the old one has died.
    app.Run(1);
    EXPECT_EQ(particles.ParticleCount(), 0);
}

TEST(FeedbackTimeManager, SlowMotionOutlastsAPauseAndLeavesNoTrace) {
    TestApp app;
    auto& manager = app.Spawn(R"({"FeedbackTimeManager": {}})").Require<FeedbackTimeManager>();
    // The ratio of scaled to unscaled frame time is the speed the game really runs at. The frames
    // run first so that a change has taken effect.
    const auto speed = [&] {
        app.Frames(2);
        return Time::Delta() / Time::UnscaledDelta();
    };
    manager.SlowDown(0.25f, 0.5f);
    // Both slow motions run at once and the slower one rules. After 0.5 s only the second is left,
    // and after 1 s none.
    manager.SlowDown(0.5f, 1);
    EXPECT_FLOAT_EQ(speed(), 0.25f);

    const float remembered = Time::Scale();
    Time::SetScale(0);
    manager.SetNormalTimeScale(0);
    // Five seconds of pause would use up both slow motions if their time ran on. The loop below
    // finds them with their full length left.
    app.Run(5);
    Time::SetScale(remembered);
    manager.Unfreeze();
    for (const float expected : {0.25f, 0.5f, 1.0f}) {
        EXPECT_FLOAT_EQ(speed(), expected);
        app.Run(0.5);
    }

    manager.SlowDown(0.1f, 10);
    app.Frames();
    manager.Reset();
    EXPECT_FLOAT_EQ(speed(), 1);
}

// At 5 frames per second a frame lasts 0.2 s, four times as long as the slow motion, so a frame
// has to be slowed only in part. Over one real second 0.05 s pass at 0.15 of full speed, which
// loses 0.05 * 0.85 = 0.0425 s and leaves 0.9575 s of game time.
TEST(FeedbackTimeManager, ASlowMotionTakesTheSameGameTimeAtEveryFrameRate) {
    for (const double fps : {5, 8, 24, 60, 144}) {
        TestApp app;
        app.framesPerSecond = fps;
        auto& manager = app.Spawn(R"({"FeedbackTimeManager": {}})").Require<FeedbackTimeManager>();
        app.Frames();
        const double before = Time::Now();
        manager.SlowDown(0.15f, 0.05f);
        app.Frames(int(fps));
        EXPECT_NEAR(Time::Now() - before, 1 - 0.05 * 0.85, 1e-4) << fps;
    }
}

TEST(VignetteShaker, SwellsToItsRemapAndEbbsEvenWhileTimeStands) {
    TestApp app;
    const SceneObject& object = app.Spawn(R"({"PostVolume": {"vignette": {}},
        "VignetteShaker": {"shape": [[0, 0], [0.5, 1], [1, 0]], "remapIntensityZero": 0.1, "remapIntensityOne": 0.7},
        "FeedbackPlayer": {"feedbacks": [{"type": "VignetteFeedback", "seconds": 1}]}})");
    const Ref<Vignette> vignette = object.Require<PostVolume>().FindVignette();
    Time::SetScale(0);
    object.Require<FeedbackPlayer>().Play();
    app.Run(0.5);
    // Halfway through its second the shape is at 1, which the remap turns into 0.7. Once it has
    // ended the shape is at 0, which gives 0.1.
    EXPECT_NEAR(vignette->intensity, 0.7, 0.03);
    app.Run(0.6);
    EXPECT_FLOAT_EQ(vignette->intensity, 0.1f);
}

TEST(FloatingBar, DrainsAfterALossAndHidesAfterTheLastRequest) {
    TestApp app;
    auto& bar = app.Spawn(R"({"FloatingBar": {"lagDelay": 1, "lagSeconds": 2}})").Require<FloatingBar>();
    EXPECT_FALSE(bar.IsShown());
    // The second value lies below the range and must end as 0. Each pass runs 2 s: 1 s of delay
    // and half of the 2 s drain.
    for (const float value : {0.6f, -1.0f}) {
        bar.Show();
        bar.Hide(3);
        bar.AnimateTo(value);
        app.Run(2);
    }
    EXPECT_EQ(bar.Value(), 0);
    // The first loss brings the lagging value halfway from 1 to 0.6, to 0.8. The second starts
    // from there and gets halfway to 0, to 0.4.
    EXPECT_NEAR(bar.LaggingValue(), 0.4, 0.01);
    EXPECT_TRUE(bar.IsShown());
    // The second request, made at 2 s, sets the hiding to 5 s. The bar is therefore still shown at
    // 4 s, past the 3 s of the first request, and gone at 5.1 s.
    app.Run(1.1);
    EXPECT_FALSE(bar.IsShown());
}

}  // namespace
}  // namespace Engine
