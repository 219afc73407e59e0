/*
 * Plays the whole game through its buttons, keys and touches, and checks what the HUD and the
 * menus around it show. The fixture puts a made-up level in place and gives each test a settled
 * home screen. A test then presses Play, changes the hero, the level or the input, and looks up
 * visible objects by name. The game reacts as it advances, so steps are followed by Run, Frames or
 * RunUntil before anything is read.
 */
#include <gmock/gmock.h>

#include "ads/core/IAAManager.h"
#include "combat/abilities/AMCharacterSkillAbility.h"
#include "combat/levels/LevelController.h"
#include "combat/player/MPlayerController.h"
#include "economy/skills/SkillManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "shell/app/GameLoaderManager.h"
#include "shell/flow/MainFlowManager.h"
#include "shell/hud/CurrentHero.h"
#include "shell/menus/UiMenuHome.h"
#include "shell/menus/UiMenuLevelCompleted.h"
#include "shell/menus/UiMenuLevelFailed.h"
#include "shell/ui/UiManager.h"
#include "support/TestInput.h"
#include "support/game/WholeGame.h"

namespace GameFlows::MainFlow::Ui::GamePlays {
namespace {

using enum PointerSample::Kind;
using Engine::Ui::FindVisible;

/// The shipped game, with a first level whose enemies stand idle.
class HudTest : public testing::Test {
protected:
    HudTest() {
        ProvideLevel({0, 0.25f, 0.5f, 0.75f});
        Scenes::Load(Scenes::KeyOf(0));
        // Both conditions must hold before a test presses anything: the home panel has settled and
        // the loader has finished. EXPECT is used because gtest's ASSERT macros do not compile in
        // a constructor.
        EXPECT_TRUE(app.RunUntil([] { return Panel() == "UiMenuHome" && !GameLoaderManager::Instance()->Active(); }));
    }

    // Each threshold makes one stage with a single thug. The threshold is part of the stage's key,
    // so the values must differ: a second 0.25 would replace the first "Stage 0.25".
    static void ProvideLevel(const std::vector<float>& thresholds) {
        Json level = Json::Parse(R"({"LevelController": {"levelMapAsset": "maps/rooftops"}})");
        for (const float threshold : thresholds) {
            Json& stage = level["children"][fmt::format("Stage {}", threshold)];
            stage = Json::Parse(R"({"children": {"Group": {"LevelSubStage": {}, "children": {"Thug": {
                "template": "characters/thug", "position": [0, 0, 6], "MAIController": {"behaviours": []}}}}}})");
            stage["LevelStage"]["activePercent"] = threshold;
        }
        Assets::Provide("templates/levels/0", level.ToText());
    }

    // Gives an empty string while there is no manager, no panel or a panel that has not settled.
    // Waiting for a name therefore also waits for the panel's transition to end.
    static std::string Panel() {
        const auto ui = UiSys::UiManager::Instance();
        const auto panel = ui ? ui->GetCurrentActivityPanel() : nullptr;
        return panel && panel->IsSettled() ? panel->Owner().Name() : "";
    }
    void Press(std::string_view button) {
        Click(app, button);
        app.Run(0.6);
    }
    void PressEscape() {
        Tap(app, "escape");
        app.Run(0.6);
    }
    void Touch(std::string_view name) {
        for (const auto kind : {Down, Up}) Input::Touch(0, kind, MiddleOf(name));
        app.Frames(4);
    }
    // Needs a running level: the first Escape brings up the pause menu, and Exit is pressed there.
    void LeaveLevel() {
        PressEscape();
        Press("Exit");
    }
    /// The value of each mark, or -1 for a hidden one.
    static std::vector<float> Marks() {
        std::vector<float> marks;
        // Hidden marks stay among the children, so the length of the result is the number of marks
        // that exist, not the number in use.
        for (const SceneObject* mark : FindVisible("Marks")->Children()) {
            marks.push_back(mark->IsActive() ? mark->Require<UiSlider>().Value() : -1);
        }
        return marks;
    }

    TestApp app;
};

TEST_F(HudTest, TheBarsFollowTheFightAndALaterLevelReusesTheMarks) {
    Press("Play");
    EXPECT_THAT(Marks(), testing::ElementsAre(-1, 0.25f, 0.5f, 0.75f));
    const auto level = ::GamePlays::VeltrixFighter::GamePlayVeltrixFighterController::Instance()->levelController;
    const auto thug = level->Owner().GetComponentInChildren<MCharacterController::MCharacter>();
    // One thug at half health, in one of four stages with one thug each, makes 0.5 / 4 = 0.125 of
    // the level.
    thug->ChangeHp(thug->MaxHp() / 2);
    CurrentHero()->ChangeHp(0.2f);
    app.Frames();
    EXPECT_FLOAT_EQ(FindVisible("Hud/Progress")->Require<UiSlider>().Value(), 0.125f);
    EXPECT_EQ(FindVisible("Health/Amount")->Require<UiText>().Text(), "1");

    // The new template must be in place before Play builds the level again. Its two stages meet
    // the four marks of the first level, so the last two marks have to be hidden.
    ProvideLevel({0, 0.4f});
    LeaveLevel();
    Press("Play");
    EXPECT_THAT(Marks(), testing::ElementsAre(-1, 0.4f, -1, -1));
    EXPECT_EQ(FindVisible("Hud/Progress")->Require<UiSlider>().Value(), 0);
}

TEST_F(HudTest, ASkillButtonAppearsOnceItsSlotIsFilledAndRestsWhileItCoolsDown) {
    Press("Play");
    Touch("Health");
    EXPECT_FALSE(FindVisible("Skill 1"));
    LeaveLevel();
    // Slots count from 0 and the buttons from 1, so slot 0 fills the button "Skill 1".
    GameCores::SkillSys::SkillsData::Instance()->TrySetSkillSlot(0, GameCores::SkillSys::SkillIdentity("Shock Burst"));
    Press("Play");
    EXPECT_FALSE(FindVisible("Skill 2") || FindVisible("Cooldown"));
    EXPECT_TRUE(FindVisible("Skill 1/Icon")->Require<UiImage>().sprite);

    Touch("Skill 1");
    const auto skill = CurrentHero()->GetCharacterSkill(0);
    // A little under 2.7 seconds left is shown as 3. It is also less than the Run(3) below, so the
    // cooldown is over when the last check is made.
    ASSERT_TRUE(app.RunUntil([&] { return !skill->Skill_CooldownReady() && skill->Skill_CooldownRemaining() < 2.7f; }));
    EXPECT_EQ(FindVisible("Seconds")->Require<UiText>().Text(), "3");
    Input::Touch(0, Down, MiddleOf("Skill 1"));
    app.Frames(2);
    EXPECT_FALSE(Input::IsHeld("1"));
    app.Run(3);
    EXPECT_FALSE(FindVisible("Cooldown"));
}

TEST_F(HudTest, TwoThumbsRunAndLookAtOnceAndPausingLetsGoOfTheStick) {
    Press("Play");
    EXPECT_FALSE(FindVisible("Ring"));
    Touch("Health");
    const auto hero = CurrentHero();
    const Vec3 lookBefore = hero->cal_LookDirection;
    // Finger 0 works the stick and finger 1 turns the view. Going from y 500 to 440 moves up the
    // screen, which means forward, while 200 to the right turns the look direction.
    Input::Touch(0, Down, {200, 500});
    Input::Touch(1, Down, {700, 200});
    Input::Touch(0, Move, {200, 440});
    Input::Touch(1, Move, {900, 200});
    app.Run(0.4);
    EXPECT_EQ(hero->input_Movement, Vec2(0, 1));
    EXPECT_GT(SignedAngle(lookBefore, hero->cal_LookDirection, Axis::up), 20);
    EXPECT_FALSE(Input::IsHeld("leftShift"));
    // A pull of 60 from the start only runs; at 500 - 300 = 200 leftShift is held as well.
    Input::Touch(0, Move, {200, 300});
    app.Frames(2);
    EXPECT_TRUE(Input::IsHeld("leftShift"));

    // The first Escape pauses and the second resumes. Finger 0 is never lifted, so it is the pause
    // that has to centre the stick and release leftShift.
    for (int press = 0; press < 2; ++press) PressEscape();
    EXPECT_EQ(hero->input_Movement, Vec2(0));
    EXPECT_FALSE(Input::IsHeld("leftShift"));
}

TEST_F(HudTest, EachEscapePausesOrResumesAndNoneGetsPastAnAd) {
    Press("Play");
    for (const std::string expected : {"UiMenuPause", "UiMenuPlay", "UiMenuPause", "UiMenuPlay"}) {
        PressEscape();
        EXPECT_EQ(Panel(), expected);
        EXPECT_EQ(Cursor::IsLocked(), expected == "UiMenuPlay");
    }

    MainFlowManager::Instance()->LoseLevel();
    ASSERT_TRUE(app.RunUntil([] { return Panel() == "UiMenuLevelFailed"; }));
    Press("Revive");
    // Without an ad on screen the Escape below would prove nothing, so this has to hold first.
    ASSERT_TRUE(PluginSys::IAASys::IAAManager::Instance()->IsShowingAdFullScreen());
    PressEscape();
    EXPECT_EQ(Panel(), "UiMenuLevelFailed");
}

// A loss leaves it, and a relaunch does not bring it back.
TEST(KeyHelp, ShowsUntilTheFirstWonLevelInThisLaunchAndTheLaterOnes) {
    MySystem::WholeGame game;
    // Play starts from the home screen and endLevel returns there, so the two lambdas must take
    // turns.
    const auto shownInNextLevel = [&] {
        game.Play();
        return FindVisible("Hints") != nullptr;
    };
    const auto endLevel = [&](bool won) {
        won ? game.Flow().WinLevel() : game.Flow().LoseLevel();
        EXPECT_TRUE(won ? game.Reaches<UiMenuLevelCompleted>() : game.Reaches<UiMenuLevelFailed>());
        game.Flow().SwitchToMenuHome_CreateLevel(-1, -1, true);
        EXPECT_TRUE(game.Reaches<UiMenuHome>());
    };
    game.Launch();
    EXPECT_TRUE(shownInNextLevel());
    endLevel(false);
    game.SaveAndLaunch();
    EXPECT_TRUE(shownInNextLevel());
    endLevel(true);
    EXPECT_FALSE(shownInNextLevel());
    endLevel(false);
    game.SaveAndLaunch();
    EXPECT_FALSE(shownInNextLevel());
}

using ScreensTest = HudTest;

TEST_F(ScreensTest, EveryControlIsOnScreenClearOfTheBannerAndWithinReachOfTheArrowKeys) {
    const auto checkAt = [&](PixelSize size) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", Panel(), size.x, size.y));
        Screen::SetSize(size);
        CanvasSystem& canvases = AppLocal<CanvasSystem>();
        const UiLayout layout = canvases.LayOut();
        // Searches breadth first from the selected control, with one step in each direction from
        // each control found. The list grows during the loop, so it is read by index: push_back
        // may move the storage and leave iterators dangling.
        std::vector<Ref<SceneObject>> reached{Engine::Ui::Selected()};
        for (size_t i = 0; i < reached.size(); ++i) {
            for (const Vec2 direction : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
                canvases.selection.Step(layout, *reached[i], direction);
                if (!std::ranges::count(reached, canvases.selection.Selected()))
                    reached.push_back(canvases.selection.Selected());
            }
        }
        for (const UiNode& node : layout.Nodes()) {
            if (!layout.IsUsable(node)) continue;
            const UiBox box = node.transform.ScreenBounds(node.size);
            // The banner is centred on half the width and the full height, for example (400, 600)
            // at 800x600, and its 400x100 grows with the node's canvas scale.
            const UiBox banner = UiBox::Around(Vec2(size) * Vec2(0.5f, 1), Vec2(400, 100) * node.canvasScale);
            EXPECT_EQ(std::ranges::count(reached, node.object), 1) << node.object->Path();
            EXPECT_TRUE(box.Within(node.clip) == box && box.Within(banner).IsEmpty()) << node.object->Path();
        }
    };
    // Each screen is checked before its button is pressed, so the screen that the last button
    // opens is left to the next call.
    const auto visit = [&](std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            for (const PixelSize size : {PixelSize(800, 600), {800, 450}, {2520, 1080}}) checkAt(size);
            Press(button);
        }
    };

    visit({"Quit", "Stay", "Settings", "Close", "Hero", "Skill Dodge", "Buy", "Equip", "Home", "Play"});
    PressEscape();
    visit({"Resume"});
    // Each of these visits ends with Play, so the next WinLevel, and the LoseLevel after the loop,
    // has a level to end.
    for (int level = 0; level < 2; ++level) {
        MainFlowManager::Instance()->WinLevel();
        app.Run(3);
        visit({"Continue", "Home", "Play"});
    }
    MainFlowManager::Instance()->LoseLevel();
    app.Run(3);
    visit({"Home"});
}

}  // namespace
}  // namespace GameFlows::MainFlow::Ui::GamePlays
