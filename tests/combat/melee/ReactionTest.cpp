/*
 * Puts a fighter on a bare floor, hands it made-up blows through Strike, and checks the state
 * names, animator parameters, flags and layers that follow. Strike calls OnReceiveDamage on the
 * victim directly, so side, strength and attack data are whatever the test passes. Time moves only
 * through app.Run, app.Frames and Reaches, so the order of blows and waits is the timeline. Many
 * waits are set just before or after the moment when an animation ends, so a changed clip length
 * can move an expectation.
 */
#include "Ring.h"
#include "combat/abilities/MKnockAbility.h"
#include "combat/abilities/MReactionAbility.h"
#include "combat/abilities/MReviveAbility.h"

namespace MCharacterController {
namespace {

// Points in the victim's own space, which Strike turns into world space. Their heights matter too:
// y = 1.5 reads as a high hit (1) and y = 1 as a middle one (0.5).
const Vec3 front{0, 1.5f, 0.3f}, behind{0, 1, -0.3f};
const std::string knock = R"({"knockRate": 1, "knockSenslessTime": 2})";

using Reactions = Ring;

// The angle counts in half turns: 0 is the front, -0.5 the left, 1 the back. With no hitAngle the
// hit point decides. A named angle is turned half round when the blow comes from behind, so "Left"
// gives -0.5 from the front but 0.5 from the back. A named height overrides the point: from behind
// at y = 1, "High" gives 1, not 0.5.
TEST_F(Reactions, TheAnimatorLearnsWhereTheBlowCameFrom) {
    const std::tuple<Vec3, const char*, float, float> cases[] = {
        {front, "{}", 0, 1},
        {behind, "{}", 1, 0.5f},
        {{-0.3f, 0.2f, 0}, "{}", -0.5f, 0},
        {front, R"({"hitAngle": "Left", "hitHeight": "Low"})", -0.5f, 0},
        {behind, R"({"hitAngle": "Left", "hitHeight": "High"})", 0.5f, 1},
        {front, R"({"hitAngle": "Right", "hitHeight": "Mid"})", 0.5f, 0.5f},
        {behind, R"({"hitAngle": "Front"})", -1, 0.5f},
    };
    MCharacter& thug = Dummy("thug", 0);
    for (const auto& [side, attack, angle, height] : cases) {
        // No frame runs before the checks, so the parameters must be set by the time
        // OnReceiveDamage returns.
        Strike(thug, side, attack);
        EXPECT_EQ(thug.Anim().GetFloat(MCharacterAnim::animParam_HitAngle), angle) << attack;
        EXPECT_EQ(thug.Anim().GetFloat(MCharacterAnim::animParam_HitHeight), height) << attack;
    }
}

TEST_F(Reactions, ASecondBlowStartsTheReactionOverAndItStillEnds) {
    MCharacter& thug = Dummy("thug", 0);
    // The second blow lands 0.3 s into the first reaction. One reaction is over within 0.6 s, so
    // being in "Hit" 0.6 s after the first blow shows that it started again.
    for (int blow = 0; blow < 2; ++blow) {
        Strike(thug, front);
        app.Run(0.3);
        EXPECT_EQ(State(thug), "Hit");
        EXPECT_TRUE(Ability<MReactionAbility>(thug).IsActive());
    }
    app.Run(0.3);
    EXPECT_FALSE(Ability<MReactionAbility>(thug).IsActive());
    EXPECT_TRUE(thug.rootMotion_UseMovePositionWithGravity);
    EXPECT_FALSE(thug.rootMotion_UseMoveRotation);
}

TEST_F(Reactions, NeitherAStallNorSlowMotionConfusesTheEndMark) {
    MCharacter &boss = Dummy("gorvald", 0), &thug = Dummy("thug", 5);
    app.framesPerSecond = 3;
    // Strikes from inside a physics step, in a frame a third of a second long. The callback
    // removes itself, so just one step strikes.
    boss.OnFixedUpdateAbilities_Callback.Add(&boss, [&](float) {
        Strike(boss, front);
        boss.OnFixedUpdateAbilities_Callback.Remove(&boss);
    });
    app.Frames(2);
    EXPECT_FALSE(Ability<MReactionAbility>(boss).IsActive());

    app.framesPerSecond = 60;
    Strike(thug, front);
    app.Run(0.1);
    // At a scale of 0.01, five unscaled seconds hold only 0.05 s of game time, so the second
    // reaction must still be active.
    Time::SetScale(0.01f);
    Strike(thug, front);
    app.Run(5);
    EXPECT_TRUE(Ability<MReactionAbility>(thug).IsActive());
}

TEST_F(Reactions, NegativeIdsAndImmunityPlayNothing) {
    MCharacter& thug = Dummy("thug", 0);
    Strike(thug, front, R"({"reactionID": -1})");
    Strike(thug, front, R"({"knockRate": 1, "knockID": -1})");
    // Immunity comes last, because it would hide what the two negative ids do.
    thug.SetIsImmunity(true);
    Strike(thug, front);
    app.Run(0.1);
    EXPECT_EQ(State(thug), "Ready");
}

TEST_F(Reactions, TheWebShowsForItsOwnReactionOnly) {
    MCharacter& thug = Dummy("thug", 0);
    const SceneObject& web = *thug.Owner().Find("Web");
    for (const bool isInterrupted : {true, false}) {
        Strike(thug, front, R"({"reactionID": 110})");
        app.Run(1);
        EXPECT_EQ(State(thug), "Webbed");
        EXPECT_TRUE(web.IsActive());
        // Either a plain blow cuts the reaction short, and the web must go without another frame,
        // or the reaction runs out by itself within 2.5 s.
        isInterrupted ? Strike(thug, front) : app.Run(1.5);
        EXPECT_FALSE(web.IsActive());
    }
}

TEST_F(Reactions, AKnockDownLiesSenselessAndGetsUpTheWayItFell) {
    Hero();
    MCharacter& thug = Dummy("thug", 4);
    const std::tuple<Vec3, std::string, int> cases[] = {{front, "Back", -1}, {behind, "Face", 1}};
    for (const auto& [side, lyingOn, variant] : cases) {
        Strike(thug, side, knock);
        // With knockSenslessTime at 2 he still lies there after 2.7 s, and must begin to rise
        // within the next 0.3 s.
        app.Run(2.7);
        EXPECT_EQ(State(thug), "Knocked On " + lyingOn);
        EXPECT_LT(thug.Anim().BonePosition(HumanBone::Head)->y, 0.5f);
        ASSERT_TRUE(Reaches(thug, "Get Up From " + lyingOn, 0.3));
        EXPECT_EQ(thug.Anim().GetInteger(AnimatorHash("Skill Int Data")), variant);
        ASSERT_TRUE(Reaches(thug, "Ready", 1.1));
        EXPECT_TRUE(thug.cal_AllowMovement && thug.cal_AllowRotation);
    }
}

TEST_F(Reactions, SomeoneOnTheGroundIgnoresAKnockScramblesUpAtABlowAndDiesWhereHeLies) {
    MCharacter& thug = Dummy("thug", 0);
    Strike(thug, front, knock);
    app.Run(1);
    // A knock from behind would put him on his face, so still lying on his back proves that it was
    // ignored.
    Strike(thug, behind, knock);
    app.Run(0.1);
    EXPECT_EQ(State(thug), "Knocked On Back");
    Strike(thug, front);
    ASSERT_TRUE(Reaches(thug, "Scramble From Back", 0.1));
    ASSERT_TRUE(Reaches(thug, "Ready", 1));
    EXPECT_FALSE(Ability<MKnockAbility>(thug).IsActive() || Ability<MReactionAbility>(thug).IsActive());

    Strike(thug, behind, knock);
    app.Run(1);
    // Dummy gives 1000 hit points, so 5000 kills. Someone already lying goes to "Dead On", not
    // through the fall of "Die On".
    Strike(thug, front, "{}", 5000);
    EXPECT_TRUE(Reaches(thug, "Dead On Face", 0.1));
}

TEST_F(Reactions, TheDeadAreHiddenUnlessRevivedInTime) {
    MCharacter& thug = Dummy("thug", 0);
    Strike(thug, behind, "{}", 5000);
    app.Run(2);
    EXPECT_EQ(State(thug), "Die On Face");
    EXPECT_EQ(thug.Owner().GetLayer().Name(), "Character Dead");

    Ability<MReviveAbility>(thug).SetCustomActive(true);
    ASSERT_TRUE(Reaches(thug, "Revive From Face", 0.1));
    // Lands during the revive and must do nothing, neither knock nor harm. The 3 s that follow
    // also outlast the moment at which the first death would have hidden him.
    Strike(thug, front, knock, 5000);
    app.Run(3);
    EXPECT_TRUE(thug.Owner().IsActive());
    EXPECT_EQ(thug.Owner().GetLayer().Name(), "Character");
    EXPECT_EQ(thug.CurrentHp(), thug.MaxHp());

    Strike(thug, front, "{}", 5000);
    // Pins the hiding between 2.9 and 3.1 s after the death.
    app.Run(2.9);
    EXPECT_EQ(State(thug), "Die On Back");
    EXPECT_TRUE(thug.Owner().IsActive());
    app.Run(0.2);
    EXPECT_FALSE(thug.Owner().IsActive());
}

TEST_F(Reactions, AChangeOfControlEndsAKnockDownButNotADeath) {
    MCharacter& thug = Dummy("thug", 0);
    Strike(thug, front, knock);
    app.Run(1);
    thug.ActiveControl(true);
    EXPECT_TRUE(Reaches(thug, "Ready", 0.1));
    EXPECT_TRUE(thug.cal_AllowMovement);

    Strike(thug, front, "{}", 5000);
    app.Run(1);
    // The same call that ended the knock-down above must leave the dead layer and the death
    // animation alone.
    thug.ActiveControl(true);
    app.Run(0.1);
    EXPECT_EQ(thug.Owner().GetLayer().Name(), "Character Dead");
    EXPECT_THAT(State(thug), testing::StartsWith("Die"));
}

}  // namespace
}  // namespace MCharacterController
