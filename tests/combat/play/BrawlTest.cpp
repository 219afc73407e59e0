/*
 * Lets the hero and five enemies brawl for 240 seconds' worth of frames at each of four frame
 * rates, while random controls are pressed and released. After each frame a StuckWatch per
 * character checks that nobody stays bound in one animation, sinks through the floor, or is left
 * with altered movement flags once free. The random generator is seeded with the frame rate, so a
 * failure can be repeated.
 */
#include "Arena.h"
#include "combat/abilities/MReviveAbility.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"

namespace MCharacterController {
namespace {

/// Fails when a character has been kept from moving freely, without a change of animation, for longer than any lasts.
struct StuckWatch {
    void Check() {
        if (!character->Owner().IsActive()) return;
        // Busy means alive with an active ability that has an animation of its own; walking,
        // idling and abilities without an animation value do not count.
        const bool isBusy =
            !character->IsDead() && std::ranges::any_of(character->ActiveAbilities(), [](const auto& ability) {
                const int id = ability->AnimParam_AbilityID();
                return id != locomotionId && id != idleId && id != AMCharacterAbility::noAnimValue;
            });
        const AnimatorStateInfo now = character->Anim().CurrentState();
        // The clock restarts while he is free, when the state changes, and when the same state
        // starts over, seen as its time falling, say from 0.9 to 0.1.
        if (!isBusy || now.nameHash != state.nameHash || now.normalizedTime < state.normalizedTime) since = Time::Now();
        state = now;
        ASSERT_LT(Time::Now() - since, 4) << character->Owner().Name() << " is stuck in " << StateOf(*character);
        ASSERT_GT(PlaceOf(*character).y, -0.1);
        // A running ability may hold these flags, so they must be at rest only for the living and
        // idle.
        if (isBusy || character->IsDead()) return;
        ASSERT_TRUE(character->cal_AllowMovement && character->rootMotion_UseMovePositionWithGravity);
        ASSERT_FALSE(character->rootMotion_UseMoveRotation || character->IsImmortal() || character->IsEvasion());
        ASSERT_EQ(character->Owner().GetLayer().Name(), "Character");
    }

    static constexpr int locomotionId = 1, idleId = 4;
    Ref<MCharacter> character;
    AnimatorStateInfo state;
    double since = 0;
};

TEST(Brawl, NoRunOfKeysLeavesAnybodyStuck) {
    constexpr const char* controls[] = {"w",
                                        "a",
                                        "s",
                                        "d",
                                        "leftShift",
                                        "space",
                                        "1",
                                        "2",
                                        "3",
                                        "4",
                                        "y",
                                        "<Mouse>/leftButton",
                                        "<Mouse>/leftButton",
                                        "<Mouse>/leftButton"};
    for (const int fps : {20, 30, 60, 144}) {
        Arena arena(fps);
        MPlayerController& hero = arena.Hero();
        hero.ResetPositionAndRotation({-9, 0, 9}, noRotation);
        std::vector<StuckWatch> watches{{hero}};
        for (const char* kind : {"thug", "thug_b", "bruiser", "guard", "gorvald"}) {
            // The size is 1 for the first enemy and 5 for the last, so they stand in a row from x
            // = -3 to x = -15.
            watches.push_back({arena.Enemy(kind, {-3.0f * watches.size(), 0, 4})});
        }
        Ref<MReviveAbility> revive;
        ASSERT_TRUE(hero.TryGetAbilities(revive));

        RandomGenerator thumb(fps);
        for (int frame = 0; frame < 240 * fps; ++frame) {
            // About 20 changes a second at any rate: a chance of 1 per frame at 20 fps, 0.14 at
            // 144.
            if (thumb.Value() < 20.0f / fps) {
                const char* control = controls[thumb.Range(0, int(std::size(controls)))];
                // A control stays held until it is drawn again, so combinations build up.
                Input::IsHeld(control) ? Input::Release(control) : Input::Press(control);
            }
            if (thumb.Value() < 0.05f / fps) hero.ActiveControl(true);  // As after a pause.
            // About every two seconds, so that the hero's death does not end the brawl.
            if (thumb.Value() < 0.5f / fps) revive->SetCustomActive(true);
            arena.Frames();
            // An ASSERT inside Check returns only from Check; this wrapper makes the test stop
            // too.
            for (StuckWatch& watch : watches) ASSERT_NO_FATAL_FAILURE(watch.Check()) << fps << " fps, frame " << frame;
        }
    }
}

}  // namespace
}  // namespace MCharacterController
