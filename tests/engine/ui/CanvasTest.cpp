/*
 * Spawns small canvases from JSON, feeds them simulated mouse, touch and key input, and compares
 * layout, clicks, selection and pixels with worked values. Show builds the canvas under `root` and
 * gathers the names of pressed buttons in `clicks`, so one string checks both the number and the
 * order of presses. Rects are written in canvas units, while pointer positions and MiddleOf are in
 * screen pixels. The two agree at 1280 by 720, which the expected numbers assume unless a test
 * sets another size. Input set by hand needs frames to run before its effect is read.
 */
#include <gmock/gmock.h>

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/OffScreen.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiTween.h"
#include "support/TestInput.h"

namespace Engine {
namespace {

using enum PointerSample::Kind;

class CanvasTest : public testing::Test {
protected:
    /// Each click on a button adds its name to `clicks`.
    void Show(const std::string& children) {
        root = app.Spawn(R"({"Canvas": {"actions": "input/MPlayerInput Controls"}, "children": {)" + children + "}}");
        Assets::Load<InputActionAsset>("input/MPlayerInput Controls")->FindMap("UI")->Enable();
        // One call per test is enough: a second would add a second listener, and each press would
        // then put its name into `clicks` twice.
        UiButton::OnAnyClick().Add([this](UiButton& button) { clicks += button.Owner().Name(); });
        app.Frames();
    }

    // Declared first, so that it is built before `root` and destroyed after it.
    TestApp app;
    Ref<SceneObject> root;
    std::string clicks;
};

TEST_F(CanvasTest, LayoutFollowsAnchorsGroupsAndTheScreen) {
    Show(R"("Corner": {"UiRect": {"anchor": "BottomRight", "at": [-10, -20], "size": [100, 40]}},
            "Row": {"UiRect": {"anchor": "Top", "size": [-80, 100]}, "LayoutGroup": {"spacing": 10, "padding": 20}, "children": {
              "Fixed": {"UiRect": {"size": [150, 20]}}, "Off": {"active": false, "UiRect": {"size": 500}}, "Rest": {}}},
            "Hug": {"UiRect": {"size": [0, 10], "hug": true}, "LayoutGroup": {"spacing": 5}, "children": {
              "A": {"UiRect": {"size": 10}}, "B": {"UiRect": {"size": 30}}}})");
    // The offset runs inward from the anchored corner: 1280 - 10 - 100 / 2 = 1220 and 720 - 20 -
    // 40 / 2 = 680.
    EXPECT_EQ(MiddleOf("Corner"), Vec2(1220, 680));
    // A negative size is taken off the parent's: the row is 1280 - 80 = 1200 wide and starts at
    // 40. Padding puts the left edge of Fixed at 60, and half its width gives 135.
    EXPECT_EQ(MiddleOf("Row/Fixed"), Vec2(135, 50));
    // A child without a size takes what is left: 1200 - 2 * 20 - 150 - 10 = 1000. The inactive Off
    // counts for neither width nor spacing.
    EXPECT_EQ(Ui::SizeOf(*root->Find("Row/Rest")), Vec2(1000, 60));
    // Hugging adds up the children and the gap between them: 10 + 5 + 30.
    EXPECT_EQ(Ui::SizeOf(*root->Find("Hug")).x, 45);
    EXPECT_FALSE(Ui::FindVisible("Off"));

    Screen::SetSize({640, 480});
    // The canvas keeps its width of 1280 units and grows in height to suit the 4:3 screen, at half
    // a pixel per unit. Corner is then centred at (1220, 920) units, which is (610, 460) pixels.
    EXPECT_EQ(Ui::SizeOf(*root), Vec2(1280, 960));
    EXPECT_EQ(MiddleOf("Corner"), Vec2(610, 460));
}

TEST_F(CanvasTest, AClickNeedsAFreePointerToGoDownAndUpOnAnUncoveredButton) {
    // Icon blocks the pointer but is a child of A, so pressing it still counts for A. Cover is a
    // later sibling and takes the press away once it is active.
    Show(R"("A": {"UiRect": {"size": 100}, "UiButton": {}, "children": {"Icon": {"UiImage": {"blocksPointer": true}}}},
            "Cover": {"active": false, "UiImage": {"blocksPointer": true}})");
    const Vec2 middle = MiddleOf("A");
    Drag(app, middle, {0, 0});
    Drag(app, {0, 0}, middle);

    Cursor::SetLocked(true);
    Click(app, middle);
    Cursor::SetLocked(false);

    Input::Press("<Mouse>/leftButton");
    // Losing the focus with the button down drops the press, so the release that follows must not
    // complete a click.
    app->SetFocus(false);
    app.Frames();
    Input::Release("<Mouse>/leftButton");
    app.Frames();

    root->Find("Cover")->SetActive(true);
    Click(app, middle);
    EXPECT_EQ(clicks, "");

    root->Find("Cover")->SetActive(false);
    Click(app, middle);
    EXPECT_EQ(clicks, "A");
}

TEST_F(CanvasTest, KeysStartAtThePreferredButtonSkipLockedOnesAndStayInsideAPopup) {
    Show(R"("Menu": {"LayoutGroup": {"direction": "Column"}, "children": {
              "A": {"UiRect": {"size": 80}, "UiButton": {}},
              "B": {"UiRect": {"size": 80}, "UiButton": {"preferred": true}},
              "C": {"UiRect": {"size": 80}, "UiButton": {"interactable": false}},
              "D": {"UiRect": {"size": 80}, "UiButton": {}}}},
            "Popup": {"active": false, "UiImage": {"blocksPointer": true}, "children": {
              "P": {"UiRect": {"size": 80, "at": [300, 0]}, "UiButton": {}}}})");
    // Enter presses the preferred B at once. Down skips the locked C and reaches D, where a
    // further down or right has nowhere to go. Two ups then pass B and end at A.
    for (const char* key : {"enter", "downArrow", "enter", "downArrow", "rightArrow", "enter", "w", "w", "enter"})
        Tap(app, key);
    EXPECT_EQ(clicks, "BDDA");

    Input::Press("s");
    // A held key repeats: a single step from A would stop at B, but a second of holding reaches D.
    app.Run(1);
    Input::Release("s");
    app.Frames();
    EXPECT_EQ(Ui::Selected()->Name(), "D");

    root->Find("Popup")->SetActive(true);
    // The menu lies to the left of P, yet the left arrow may not leave the open popup, so Enter
    // presses P.
    for (const char* key : {"leftArrow", "enter"}) Tap(app, key);
    EXPECT_EQ(clicks, "BDDAP");

    // The popup takes the selection whether or not a key is pressed or a frame is drawn.
    root->Find("Popup")->SetActive(false);
    Tap(app, "downArrow");
    for (const bool isOpen : {true, false}) {
        root->Find("Popup")->SetActive(isOpen);
        app.Frames();
    }
    // With the popup closed again, Enter lands on the preferred B.
    Tap(app, "enter");
    EXPECT_EQ(clicks, "BDDAPB");
}

TEST_F(CanvasTest, TheKeyThatShowsAButtonDoesNotAlsoPressItAsItsShortcut) {
    Show(R"("A": {"active": false, "UiButton": {"shortcut": "UI/Cancel"}})");
    const auto actions = Assets::Load<InputActionAsset>("input/MPlayerInput Controls");
    // The button appears while the action is still being handled, so the same key press could
    // reach it as its shortcut. Only the second tap may click.
    actions->FindAction("UI/Cancel")->performed.Add([&](const InputAction&) { root->Find("A")->SetActive(true); });
    Tap(app, "escape");
    EXPECT_EQ(clicks, "");
    Tap(app, "escape");
    EXPECT_EQ(clicks, "A");
}

TEST_F(CanvasTest, AListScrollsInsteadOfClickingClipsPressesAndRevealsTheSelection) {
    Show(
        R"("List": {"UiRect": {"size": 200, "clip": true}, "ScrollView": {"content": "Content", "friction": 1000}, "children": {
              "Content": {"UiRect": {"anchor": "Top", "hug": true}, "LayoutGroup": {"direction": "Column"}, "children": {
                "A": {"UiRect": {"size": 180}, "UiButton": {}}, "B": {"UiRect": {"size": 180}, "UiButton": {}}}}}})");
    const UiRect& content = root->Find("List/Content")->Require<UiRect>();
    // The list shows y from 260 to 460, and B reaches from 440 to 620. This point is the middle of
    // B but below the clipped edge, so nothing is pressed.
    Click(app, Vec2(640, 530));
    Drag(app, {640, 400}, {640, 0});
    // The content is 2 * 180 = 360 high in a window of 200, so it can move up by 160 at most,
    // however far the drag goes. The drag began on A, which must not count as a click.
    EXPECT_EQ(content.at, Vec2(0, -160));
    EXPECT_EQ(clicks, "");

    Input::MoveMouse({640, 360});
    Input::Set("<Mouse>/scroll", {0, 10});
    app.Frames();
    EXPECT_EQ(content.at, Vec2(0, 0));
    // The first arrow only selects A and the second moves on to B. B lies mostly below the edge,
    // so selecting it scrolls the list to its end again.
    for (const char* key : {"downArrow", "downArrow", "enter"}) Tap(app, key);
    EXPECT_EQ(clicks, "B");
    EXPECT_EQ(content.at, Vec2(0, -160));
}

TEST_F(CanvasTest, ASliderFollowsThePointerAndTheKeys) {
    Show(R"("Bar": {"UiRect": {"size": [400, 40]}, "UiSlider": {"fill": "Fill"}, "UiSliderGrip": {},
                    "children": {"Fill": {"UiRect": {"anchor": "Left"}}}})");
    // The bar spans x from 440 to 840, so 540 is a quarter of the way and fills 100 of 400. The
    // pointer ends far above the bar and still moves the value.
    Drag(app, {640, 360}, {540, 100});
    EXPECT_EQ(Ui::SizeOf(*root->Find("Bar/Fill")).x, 100);
    for (const char* key : {"rightArrow", "rightArrow"}) Tap(app, key);
    // Each key press adds 0.05 to the 0.25 that the drag left.
    EXPECT_FLOAT_EQ(root->Find("Bar")->Require<UiSlider>().Value(), 0.35f);
}

TEST_F(CanvasTest, TwoThumbsWorkAStickAndAButtonAtOnceAndHidingThemLetsGo) {
    Show(R"("Stick": {"UiRect": {"anchor": "Left", "size": 400}, "Joystick": {"background": "Ring"},
                      "children": {"Ring": {"UiRect": {"size": 200}}}},
            "Jump": {"UiRect": {"anchor": "Right", "size": 100}, "OnScreenButton": {"controlPath": "<Keyboard>/space"}})");
    const Joystick& stick = root->Find("Stick")->Require<Joystick>();
    Input::Touch(0, Down, {100, 300});
    Input::Touch(1, Down, MiddleOf("Jump"));
    Input::Touch(0, Move, {100, 250});
    // A third finger inside the stick's area must not take the stick over from the first, nor let
    // go of it when lifted.
    Input::Touch(2, Down, {300, 400});
    Input::Touch(2, Up, {300, 400});
    app.Frames(2);
    // The thumb moved up by 50 pixels, half of the ring's radius of 100. Up on the screen is
    // positive here, although y grows downwards in pixels.
    EXPECT_EQ(stick.Direction(), Vec2(0, 0.5f));
    EXPECT_TRUE(Input::IsHeld("space"));

    // Fingers 0 and 1 are still down, so it is the hiding that must release the stick and the key.
    root->SetActive(false);
    app.Frames();
    EXPECT_EQ(stick.Direction(), Vec2(0));
    EXPECT_FALSE(Input::IsHeld("space"));
}

TEST_F(CanvasTest, ATweenRunsWhileTheGameIsPausedAndReportsItsEndOnce) {
    Time::SetScale(0);
    Show(R"("A": {"UiRect": {"size": 10}, "UiTween": {"from": {"offset": [100, 0]}, "seconds": 1, "ease": "Linear"}})");
    int ends = 0;
    root->Find("A")->Require<UiTween>().onEnd.Add([&] { ++ends; });
    // Together with the frame that Show ran this makes 30 frames, or half a second at 60 a second.
    // Half of the offset of 100 is left: 640 + 50.
    app.Frames(29);
    EXPECT_NEAR(MiddleOf("A").x, 690, 0.1);
    app.Run(1);
    EXPECT_EQ(MiddleOf("A").x, 640);
    EXPECT_EQ(ends, 1);
}

TEST_F(CanvasTest, ATweenThatWaitsToBeAskedRestsUntilItPlaysAndStartsAgainEachTime) {
    Show(
        R"("A": {"UiRect": {"size": 10}, "UiTween": {"from": {"offset": [100, 0]}, "seconds": 1, "ease": "Linear", "playOnEnable": false}})");
    UiTween& tween = root->Find("A")->Require<UiTween>();
    app.Run(0.5);
    EXPECT_EQ(MiddleOf("A").x, 640);
    for (int play = 0; play < 2; ++play) {
        // The second Play comes while the first is halfway, and must start from the full offset
        // instead of running on to the end.
        tween.Play();
        app.Run(0.5);
        EXPECT_NEAR(MiddleOf("A").x, 690, 1) << play;
    }
    app.Run(1);
    EXPECT_EQ(MiddleOf("A").x, 640);
}

TEST_F(CanvasTest, DrawingRoundsFillsClipsAndFades) {
    // A canvas unit is a quarter of a pixel here: the pie is 100 pixels wide around (50, 50), and
    // the window covers x from 270 and y from 130.
    Screen::SetSize({320, 180});
    Show(R"("Back": {"UiImage": {"sprite": "solid", "color": "#000000"}},
            "Pie": {"UiRect": {"anchor": "TopLeft", "size": 400}, "UiImage": {"sprite": "disc", "fillMethod": "Radial", "fillAmount": 0.75}},
            "Window": {"UiRect": {"anchor": "BottomRight", "size": 200, "clip": true}, "CanvasGroup": {"alpha": 0.5},
                       "children": {"Wide": {"UiRect": {"size": 600}, "UiImage": {"sprite": "solid"}}}},
            "Letter": {"UiRect": {"size": 400}, "UiText": {"text": "Т", "size": 300}})");
    const Image picture = OffScreen().Capture();
    const struct {
        const char* what;
        // The radial fill runs clockwise from the top, so three quarters leave the top left empty.
        // (96, 96) is about 65 pixels from the centre, outside the radius of 50. (260, 160) lies
        // within Wide but outside the window that clips it.
        int x, y, red;
    } probes[] = {{"first quarter", 75, 25, 255}, {"third quarter", 25, 75, 255},  {"unfilled quarter", 25, 25, 0},
                  {"cut corner", 96, 96, 0},      {"faded", 300, 160, 128},        {"clipped", 260, 160, 0},
                  {"stem", 160, 100, 242},        {"beside the stem", 145, 100, 0}};
    for (const auto& probe : probes) EXPECT_NEAR(picture.At(probe.x, probe.y).r, probe.red, 2) << probe.what;
}

TEST_F(CanvasTest, WhatIsMissingIsNamed) {
    // Points the font lookup at a folder without fonts, so that the text style below fails and its
    // error names both the file and the package.
    Assets::Provide("settings/fonts", R"({"folders": ["/nowhere"], "package": "some-fonts"})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"UiImage": {"sprite": "ui/none.png"}})", "ui/none.png"},
        {R"({"UiImage": {"sprite": "none"}})", "\"none\" among its sprites"},
        {R"({"UiText": {"style": "body"}})", "Inter-SemiBold.otf.*some-fonts"},
        {R"({"VideoPlayer": {"clip": "settings/locales.json"}})", "settings/locales.json: not a WebP"},
        {R"({"OnScreenButton": {"controlPath": "<Mouse>/tail"}})", "<Mouse>/tail"},
    };
    for (const auto& each : cases)
        EXPECT_THAT(ErrorOf([&] { app.Spawn(each.first); }), testing::ContainsRegex(each.second));
}

}  // namespace
}  // namespace Engine
