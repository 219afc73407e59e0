/*
 * Shows single widgets on a bare canvas and works them by clicks, drags and direct calls. Show
 * spawns a widget under the name "Widget" and runs a frame, so that it is laid out before it is
 * touched; ShowList builds a paged list on top of that and remembers its content, whose position
 * tells which page is showing. The last test runs apart, with ad networks that can be emptied and
 * filled.
 */
#include <gmock/gmock.h>

#include "ads/AdsGame.h"
#include "engine/input/Input.h"
#include "shell/ui/MyScrollSnapRect.h"
#include "shell/ui/UiButtonActive.h"
#include "shell/ui/UiSettingOption_SwitchText.h"
#include "support/TestInput.h"

namespace MySystem::UiSys {
namespace {

class WidgetsTest : public testing::Test {
protected:
    SceneObject& Show(const std::string& widget) {
        SceneObject& shown = app.Spawn(R"({"Canvas": {}, "children": {"Widget": )" + widget + "}}").Child(0);
        app.Frames();
        return shown;
    }

    /// Pages of 200 in a viewport of the same size.
    MyScrollSnapRect& ShowList(int pages, const std::string& direction, int maxShowChildCount = 0) {
        std::string children;
        // The comma comes before each page but the first, so even 0 pages give valid JSON.
        for (int i = 0; i < pages; ++i)
            children += fmt::format(R"({}"{}": {{"UiRect": {{"size": 200}}}})", i ? "," : "", i);
        SceneObject& list = Show(
            R"({"UiRect": {"size": 200}, "ScrollView": {"content": "Content", "horizontal": true},
                "MyScrollSnapRect": {"nextBt": "Next", "preBt": "Previous", "maxShowChildCount": )" +
            std::to_string(maxShowChildCount) + R"(},
                "children": {"Next": {"UiRect": {"size": 50, "at": [300, 0]}, "UiButton": {}},
                             "Previous": {"UiRect": {"size": 50, "at": [-300, 0]}, "UiButton": {}},
                             "Content": {"UiRect": {"anchor": "TopLeft", "hug": true},
                                         "LayoutGroup": {"direction": ")" +
            direction + R"("}, "children": {)" + children + "}}}}");
        // Refers to the newest list only, so a test that shows a second list can no longer read
        // the first one's content here.
        content = list.Find("Content")->Require<UiRect>();
        return list.Require<MyScrollSnapRect>();
    }

    TestApp app;
    Ref<UiRect> content;
};

TEST_F(WidgetsTest, AnActiveButtonStartsInItsStateAndKeepsWhatHasNoOtherLook) {
    SceneObject& object = Show(R"({"template": "ui/button_price",
        "UiButtonActive": {"active": false, "textTmp": ".", "textActiveColor": "#ff0000"}})");
    UiButtonActive& button = object.Require<UiButtonActive>();
    const UiImage &face = object.Require<UiImage>(), &icon = object.Find("Icon")->Require<UiImage>();
    EXPECT_EQ(face.sprite, Assets::Load<Sprite>("button_grey"));
    EXPECT_TRUE(icon.sprite && icon.material);

    button.Activate();
    EXPECT_EQ(face.sprite, Assets::Load<Sprite>("button_teal"));
    EXPECT_FALSE(icon.material);
    // Only an active text colour was given, so the text stays red when the button goes inactive.
    button.Deactive();
    EXPECT_EQ(object.Require<UiText>().color, (Color{1, 0, 0, 1}));
}

TEST_F(WidgetsTest, ARelayClicksItsButtonAndAClickedButtonReturnsToItsSize) {
    SceneObject& relay =
        Show(R"({"UiRect": {"size": 100}, "UiButtonInvoke": {"button": "Far"}, "UiButtonAnim_Scale": {},
                                  "children": {"Far": {"UiRect": {"size": 10, "at": [400, 0]}, "UiButton": {}}}})");
    int clicks = 0;
    relay.Find("Far")->Require<UiButton>().onClick.Add([&] { ++clicks; });
    // The clicks follow quickly on each other, and the scale must not build up: it ends at 1.25
    // while the pointer rests on the button and returns to 1 when the pointer leaves.
    for (int i = 0; i < 3; ++i) {
        Click(app, "Widget");
        app.Frames(4);
    }
    app.Run(1);
    EXPECT_EQ(clicks, 3);
    EXPECT_NEAR(relay.LocalScale().x, 1.25f, 1e-4);
    Input::MoveMouse({0, 0});
    app.Run(1);
    EXPECT_EQ(relay.LocalScale().x, 1);
}

TEST_F(WidgetsTest, AnOptionStopsOrWrapsAndTellsOnlyOfThePlayersSteps) {
    SceneObject& row = Show(
        R"({"template": "ui/option", "UiSettingOption_SwitchText": {"options": ["Off", "On"], "reorder": false}})");
    auto& option = row.Require<UiSettingOption_SwitchText>();
    const UiText& label = row.Find("Value")->Require<UiText>();
    std::string steps;
    option.onSettingOptionChangeValueIntEvent.Add([&](int now, int old) { steps += fmt::format("{}>{}", old, now); });
    option.onSettingOptionChangeValueBoolEvent.Add([&](bool now, bool) { steps += now ? "+ " : "- "; });

    // Previous at 0 and the second Next at 1 do nothing, so only 0>1 is told. The direct call gets
    // past the stopped button and tells 1>1, the switch gives 1>0, and with reorder on, Prev wraps
    // 0>1. Both Initialize calls stay silent, and 5 ends on the last option, "On".
    for (const char* button : {"Previous", "Next", "Next"}) Click(app, button);
    option.OnClick_NextBt();
    option.OnClick_SwitchBt();
    option.reorder = true;
    option.OnClick_PrevBt();
    option.Initialize(false);
    option.Initialize(5);
    EXPECT_EQ(steps, "0>1+ 1>1+ 1>0- 0>1+ ");
    EXPECT_EQ(label.Text(), "On");

    option.options.clear();
    option.OnClick_NextBt();
    EXPECT_EQ(label.Text(), "NULL");
}

TEST_F(WidgetsTest, ASnappingListTurnsAPageForALongEnoughDrag) {
    for (const auto& [direction, axis] : {std::pair("Row", Vec2(1, 0)), {"Column", Vec2(0, 1)}}) {
        app.Relaunch();
        MyScrollSnapRect& list = ShowList(5, direction);
        int restedOn = -1;
        list.OnLerpPositionDone_Callback.Add([&](int child) { restedOn = child; });
        // The drags follow on from each other over pages of 200. 20 is too short and falls back,
        // while 30 turns a page. From page 1, 330 more reaches 530 / 200 = 2.65 and rests on 3;
        // -30 then goes back to 2, with the content at -400.
        for (const auto& [travel, child] : {std::pair(20.0f, 0), {30.0f, 1}, {330.0f, 3}, {-30.0f, 2}}) {
            Drag(app, {640, 360}, Vec2(640, 360) - axis * travel);
            app.Run(2);
            EXPECT_EQ(restedOn, child) << direction << travel;
            EXPECT_EQ(content->at, axis * (-200.0f * child));
        }
    }
}

TEST_F(WidgetsTest, ASnappingListStopsAtItsEndAndStaysPutWithTooFewChildren) {
    MyScrollSnapRect& list = ShowList(5, "Row");
    list.SetPosition(3);
    // The first click goes from 3 to 4, the last of five pages, and the second has nowhere to go.
    for (int i = 0; i < 2; ++i) Click(app, "Next");
    app.Run(2);
    EXPECT_EQ(list.GetNearestChild_Float(), 4);
    EXPECT_FALSE(list.Owner().Find("Next")->Require<UiButton>().IsInteractable());
    EXPECT_TRUE(list.Owner().Find("Previous")->Require<UiButton>().IsInteractable());

    for (const int pages : {0, 2}) {
        MyScrollSnapRect& shortList = ShowList(pages, "Row", 2);
        // -7 is no page position, so any snap or page turn would replace it. With no more pages
        // than the 2 that may show, neither the button nor SetPosition may move the list.
        content->at.x = -7;
        shortList.OnClick_NextButton();
        shortList.SetPosition(1);
        app.Run(1);
        EXPECT_EQ(content->at.x, -7);
        EXPECT_EQ(shortList.GetCurrentChild(), 0);
    }
}

TEST(RewardedButton, WakesWhenAnAdArrives) {
    PluginSys::IAASys::AdsGame game;
    // The networks must be empty before the ads start, or the button could find an ad at once.
    game.ForEachNetwork([](Kits::PlaceholderSettings& network) { network.hasFill = false; });
    game.StartAds(R"({"children": {"House ads": null}})");
    const UiButton& button = game.Spawn(R"({"template": "ui/button_ad"})").Require<UiButton>();
    EXPECT_FALSE(button.IsInteractable());
    game.ForEachNetwork([](Kits::PlaceholderSettings& network) { network.hasFill = true; });
    // The ad is found by a later request and not at the moment the networks fill, hence the long
    // limit.
    EXPECT_TRUE(game.RunUntil([&] { return button.IsInteractable(); }, 120));
}

}  // namespace
}  // namespace MySystem::UiSys
