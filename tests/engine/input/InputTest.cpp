/*
 * Feeds simulated device input into the action asset and checks which phases its actions report.
 * Watched actions write a letter and their value to one string: s for started, p for performed, c
 * for canceled. Input set between frames is reported when the next frame runs, so the tests set
 * controls, run a frame and compare the text it produced. One test sends raw SDL events through
 * the translation instead.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/input/SdlInput.h"
#include "support/TestInput.h"

namespace Engine {
namespace {

class InputTest : public testing::Test {
protected:
    InputTest() { player.Enable(); }

    // An unknown reference would give a null action here, so the name must exist in the asset. The
    // listeners hold this fixture, and watching an action adds to whatever is already watched.
    InputAction& Watch(std::string_view reference) {
        InputAction& action = *asset->FindAction(reference);
        const auto note = [this](char phase) {
            return [this, phase](const InputAction& source) {
                calls += fmt::format("{}({:.1f},{:.1f}) ", phase, source.ReadVec2().x, source.ReadVec2().y);
            };
        };
        action.started.Add(note('s'));
        action.performed.Add(note('p'));
        action.canceled.Add(note('c'));
        return action;
    }
    // Emptying the string as it is returned keeps the calls of one frame out of the next
    // comparison.
    std::string NextFrameCalls() {
        app.Frames();
        return std::exchange(calls, {});
    }

    // Members are built in this order: the action map is looked up in the asset, so the asset has
    // to come first.
    TestApp app;
    std::shared_ptr<InputActionAsset> asset = Assets::Load<InputActionAsset>("input/MPlayerInput Controls");
    InputActionMap& player = *asset->FindMap("Player");
    std::string calls;
};

TEST_F(InputTest, APressAndAReleaseInOneFrameAreBothSeen) {
    Watch("Player/Jump");
    // Both changes come before a single frame. Looking only at the final state would miss the
    // press altogether.
    Input::Press("space");
    Input::Release("space");
    EXPECT_EQ(NextFrameCalls(), "s(1.0,0.0) p(1.0,0.0) c(0.0,0.0) ");
    EXPECT_TRUE(Input::WasPressed("space"));
    EXPECT_FALSE(Input::IsHeld("space"));
    EXPECT_EQ(NextFrameCalls(), "");
    EXPECT_FALSE(Input::WasPressed("space"));
}

TEST_F(InputTest, MoveFollowsItsStrongestBindingAndFocusLossLetsGoOfIt) {
    Watch("Player/Move");
    Input::Press("w");
    Input::Press("d");
    // The two presses are handled one after the other, so the frame reports (0,1) and then (1,1).
    // The diagonal is not shortened to length 1.
    EXPECT_EQ(NextFrameCalls(), "s(0.0,1.0) p(0.0,1.0) p(1.0,1.0) ");
    // The stick's -2 counts as -1, as the later value shows. Its length of 1 is less than the 1.41
    // of the two keys, so the keys keep the action.
    Input::SetVirtual("<Gamepad>/leftStick", {-2, 0});
    EXPECT_EQ(NextFrameCalls(), "p(1.0,1.0) ");

    // Losing focus releases the keys but not the virtual stick, which now drives the action until
    // it is set back to zero.
    app->SetFocus(false);
    EXPECT_THAT(NextFrameCalls(), testing::EndsWith("p(-1.0,0.0) "));
    Input::SetVirtual("<Gamepad>/leftStick", {0, 0});
    EXPECT_EQ(NextFrameCalls(), "c(0.0,0.0) ");
}

TEST_F(InputTest, ADeltaIsAFramesSumAndAHeldStickReportsEveryFrame) {
    const InputAction& look = Watch("Player/Look");
    Input::Set("<Mouse>/delta", {2, 0});
    // Deltas within a frame add up: (2,0) and (3,1) give one report of (5,1).
    Input::Set("<Mouse>/delta", {3, 1});
    EXPECT_EQ(NextFrameCalls(), "s(5.0,1.0) p(5.0,1.0) ");
    // The same sum as in the frame before must still be performed, because a delta is new movement
    // and not a held state. A frame without movement then cancels it.
    Input::Set("<Mouse>/delta", {5, 1});
    EXPECT_EQ(NextFrameCalls(), "p(5.0,1.0) ");
    EXPECT_TRUE(look.IsDelta());
    EXPECT_EQ(NextFrameCalls(), "c(0.0,0.0) ");

    Input::Set("<Gamepad>/rightStick", {0.5f, 0});
    EXPECT_EQ(NextFrameCalls(), "s(0.5,0.0) p(0.5,0.0) ");
    EXPECT_EQ(NextFrameCalls(), "p(0.5,0.0) ");
    EXPECT_FALSE(look.IsDelta());
}

TEST_F(InputTest, DisablingCancelsAndEnablingPicksUpHeldValuesButNotHeldButtons) {
    Watch("Player/SpeedUp");
    Watch("Player/Skill Basic");
    Input::Press("leftShift");
    // Drops the start of SpeedUp, so that the next comparison sees only the cancel.
    NextFrameCalls();
    player.Disable();
    // This press falls while the map is disabled. After enabling, the held Shift starts its action
    // again, but the button must not count as freshly pressed, and its release reports nothing.
    Input::Press("<Mouse>/leftButton");
    EXPECT_EQ(NextFrameCalls(), "c(0.0,0.0) ");
    player.Enable();
    Input::Release("<Mouse>/leftButton");
    EXPECT_EQ(NextFrameCalls(), "s(1.0,0.0) p(1.0,0.0) ");
}

TEST_F(InputTest, EveryControlWithTheCancelUsageCancels) {
    asset->FindMap("UI")->Enable();
    // The three controls differ in device and name, and the same tap must not set off Submit.
    for (const char* control : {"escape", "back", "<Gamepad>/buttonEast"}) {
        Tap(app, control);
        EXPECT_TRUE(asset->FindAction("UI/Cancel")->WasPerformedThisFrame()) << control;
        EXPECT_FALSE(asset->FindAction("UI/Submit")->WasPerformedThisFrame()) << control;
    }
}

TEST_F(InputTest, ATouchIsNotAlsoAClickAndAKeyDoesNotRepeat) {
    Watch("Player/Skill Basic");
    Watch("Player/Jump");
    // SDL marks a click that it makes out of a touch with SDL_TOUCH_MOUSEID, and a held key's
    // extra events with a repeat count. Neither may reach an action.
    const SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}},
        {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.scancode = SDL_SCANCODE_SPACE}}},
        {.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 7, .x = 0.5f, .y = 0.25f}},
    };
    for (const SDL_Event& event : events) TranslateSdlEvent(event, {400, 200}, {800, 400});
    EXPECT_EQ(NextFrameCalls(), "");
    ASSERT_EQ(Input::Pointers().size(), 1u);
    // SDL gives finger positions as fractions of the window. They are scaled by the second size:
    // 0.5 * 800 and 0.25 * 400. The first size would give (200,50).
    EXPECT_EQ(Input::Pointers()[0].position, Vec2(400, 100));
    EXPECT_TRUE(Input::TouchSeen());
}

TEST_F(InputTest, AMistypedControlIsAnErrorThatNamesTheFile) {
    Assets::Provide("bad", R"({"Map": [{"name": "Fire", "bindings": ["<Keyboard>/spcae"]}]})");
    EXPECT_THAT(ErrorOf([] { Assets::Load<InputActionAsset>("bad"); }),
                testing::ContainsRegex("bad.json.*Fire.*spcae"));
}

}  // namespace
}  // namespace Engine
