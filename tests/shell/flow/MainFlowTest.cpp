/*
 * Plays the main flow of the whole game, from loading through home, play, pause and the end
 * screens, and checks it after damaged saves and broken content. The tests drive it through the
 * flow's methods, key taps and clicks, then wait for a menu to appear. Saves and assets are
 * replaced before Launch, which reads them. A fixture helper wins one level and comes back home,
 * so that several levels can follow one another.
 */
#include "combat/gameplay/GamePlayTestController.h"
#include "combat/player/MPlayerController.h"
#include "engine/input/Input.h"
#include "engine/platform/Cursor.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiText.h"
#include "shell/app/BuildManager.h"
#include "shell/app/GameLoaderManager.h"
#include "shell/app/GameManager.h"
#include "shell/menus/UiMenuHome.h"
#include "shell/menus/UiMenuLevelCompleted.h"
#include "shell/menus/UiMenuLevelFailed.h"
#include "shell/menus/UiMenuPause.h"
#include "shell/menus/UiMenuPlay.h"
#include "shell/menus/UiPopupQuit.h"
#include "support/TestInput.h"
#include "support/game/MemberNames.h"
#include "support/game/WholeGame.h"

namespace GameFlows::MainFlow {
namespace {

using namespace GamePlays;
using namespace Ui;
using testing::HasSubstr;

struct MainFlow : WholeGameTest {
    static int64_t Reward() { return Flow().CurrentLevelReporter()->rewardInfoPack->rewardInfos.at(0).amount; }

    /// Wins the level that waits, and returns home without a look at the screens between.
    int64_t Win() {
        Play();
        Flow().WinLevel();
        EXPECT_TRUE(Reaches<UiMenuLevelCompleted>());
        // Read before going home, because the reporter belongs to the current level and the switch
        // creates the next one.
        const int64_t reward = Reward();
        Flow().SwitchToMenuHome_CreateLevel(-1, -1, true);
        EXPECT_TRUE(Reaches<UiMenuHome>());
        return reward;
    }
};

TEST_F(MainFlow, WinsAreBookedAndSavedAndTheLevelsComeRoundAgain) {
    Launch();
    const auto levels = static_cast<int>(Mode().Data()->levelRecorders.size());
    for (int level = 0; level < levels; ++level) {
        // The level after the waiting one stays closed until the waiting one is won; in the last
        // round this index lies past the end.
        EXPECT_FALSE(Mode().IsPlayableLevelIndex(level + 1));
        EXPECT_EQ(Win(), 300);
    }
    // All levels are won by now, so this win repeats the first level and pays 100 in place of 300.
    EXPECT_EQ(Win(), 100);

    // The checks that follow read a loaded save, not the state left in memory.
    SaveAndLaunch();
    const AGamePlayData& data = *Mode().Data();
    EXPECT_TRUE(data.isCompletedLevels);
    // The real index wraps while the virtual one counts on. With three levels, the fourth win
    // would be on level 0 again, leaving a real index of 1 and a virtual index of 4.
    EXPECT_EQ(data.currentLevelIndex, 1);
    EXPECT_EQ(data.currentVirtualLevelIndex, levels + 1);
    EXPECT_EQ(data.gamePlayRecorder.winCount, levels + 1);
    EXPECT_EQ(data.levelRecorders[1].levelState, LevelRecorderState::Completed);
    // Level 1 waits for its second round but has not been started again, so its count is still 1.
    EXPECT_EQ(data.levelRecorders[1].sGameplayRecorder.startCount, 1);

    // Fixes the names and the order of the saved members, so a renamed or moved field fails here.
    const Json save = Json::Parse(ReadSave("GameCoreData"));
    EXPECT_EQ(
        MemberNames(save.At("CoreDatas").At("GamePlays").At("GamePlayDatas").At("Test")),
        "IsInitialized Version CurrentLevelIndex HighestLevelIndex CurrentVirtualLevelIndex HighestVirtualLevelIndex "
        "IsNewGamePlay IsCompletedLevels GamePlayRecorder LevelRecorders");
}

TEST_F(MainFlow, ADamagedSaveStillLeadsToAPlayableLevel) {
    // The indexes are negative, past the end, at odds with the completed flag, or so large that
    // adding one would overflow.
    const std::tuple<int, int, bool> cases[] = {
        {-7, -7, false}, {99, 3, false}, {0, -5, true}, {2, 1, true}, {INT32_MAX, INT32_MAX, false}};
    for (const auto& [level, virtualLevel, isCompleted] : cases) {
        Relaunch();
        WriteSave("GameCoreData", fmt::format(R"({{"IsInitialized": true, "CoreDatas": {{
            "Skills": {{"IsInitialized": true, "SkillSlots": {{"0": {{"ItemName": "Gone", "ItemId": 5, "Id": 5}}}}}},
            "GamePlays": {{"IsInitialized": true, "GamePlayDatas": {{"Test": {{"IsInitialized": true,
                "HighestLevelIndex": {{"Value": {}}}, "HighestVirtualLevelIndex": {{"Value": {}}}, "IsCompletedLevels": {{"Value": {}}},
                "LevelRecorders": [{{}}, {{}}, {{}}, {{}}, {{}}, {{}}, {{}}, {{}}, {{}}, {{}}]}}}}}}}}}})",
                                              level, virtualLevel, isCompleted));
        Launch();
        ASSERT_TRUE(Flow().CanStartLevel()) << level << ", " << virtualLevel;
        // Winning once more shows that the index is still usable after it has moved on, not only
        // after loading.
        Win();
        EXPECT_TRUE(Flow().CanStartLevel());
    }
}

TEST_F(MainFlow, OnlyTheFirstEndCountsAndAPauseCannotUndoIt) {
    Launch();
    Play();
    Flow().WinLevel();
    // The loss and the pause key both come while the won level is ending, and neither may change
    // the outcome.
    Flow().LoseLevel();
    Tap(*this, "escape");
    Run(1);
    EXPECT_EQ(Flow().CurrentLevelReporter()->levelReporterState, GamePlayReporterState::Ending);
    // The play menu is still up a second later, and the completed screen then comes without
    // further input.
    EXPECT_TRUE(Reaches<UiMenuPlay>());
    EXPECT_TRUE(Reaches<UiMenuLevelCompleted>());
    EXPECT_EQ(Mode().Data()->gamePlayRecorder.loseCount, 0);
}

TEST_F(MainFlow, AnEndJustAfterAPauseShowsOnceOrGoesWithItsLevel) {
    Launch();
    // The pass that leaves goes first, because it ends at home, where Play can start the second
    // level.
    for (const bool leaves : {true, false}) {
        Play();
        Tap(*this, "escape");
        Flow().LoseLevel();
        ASSERT_TRUE(Reaches<UiMenuPause>());
        Click(*this, leaves ? "Exit" : "Resume");
        // Gives a loss still waiting behind the pause menu time to show itself. After "Exit" it
        // must not cover the home menu.
        Run(3);
        EXPECT_TRUE(leaves ? Reaches<UiMenuHome>() : Reaches<UiMenuLevelFailed>());
    }
}

TEST_F(MainFlow, TheHeroHasTheCursorAndTheKeysOnlyOnTheInLevelMenu) {
    Launch();
    EXPECT_FALSE(Cursor::IsLocked());
    Play();
    EXPECT_TRUE(Cursor::IsLocked());

    Flow().LoseLevel();
    ASSERT_TRUE(Reaches<UiMenuLevelFailed>());
    EXPECT_FALSE(Cursor::IsLocked());
    // The key is pressed during the failed screen and not released. The hero ignores it there, but
    // moves as soon as the revival returns to the play menu.
    Input::Press("w");
    Frames(2);
    EXPECT_EQ(Mode().playerController->input_Movement, Vec2(0));

    Click(*this, "Revive");
    ASSERT_TRUE(Reaches<UiMenuPlay>());
    EXPECT_TRUE(Cursor::IsLocked());
    EXPECT_EQ(Mode().playerController->input_Movement, Vec2(0, 1));
}

TEST_F(MainFlow, AnotherModeCanTakeThePlaceOfTheLevelGame) {
    Launch();
    using Placeholder = GamePlays::Test::GamePlayTestController;
    // Refused here, before the mode has its data entry and its component; the switch below
    // succeeds once both exist.
    EXPECT_FALSE(Flow().CreateGamePlay<Placeholder>(false));

    GamePlaysData::Instance()->SetIngredientGamePlayData<AGamePlayData>(Placeholder::key, nullptr);
    const auto& other = SceneObject::Create("Other mode").AddComponent<Placeholder>();
    EXPECT_TRUE(other.IsInitialized());
    EXPECT_TRUE(Flow().SwitchToMenuHome_CreateLevel<Placeholder>(-1, -1, false));
    Run(1);
    EXPECT_FALSE(Mode().levelController);
    EXPECT_FALSE(Flow().CanStartLevel());

    // Mode still gives the level game, whose win must no longer reach the flow.
    Mode().WinLevel();
    EXPECT_FALSE(Flow().IsLevelOver()) << "the old mode is no longer heard";
}

TEST_F(MainFlow, AFailedLoadIsToldAndLeavesTheLoaderFreeForAnother) {
    Assets::Provide("scenes/main", R"({"children": {"Broken": {"NoSuchType": {}}}})");
    Launch();
    // The error names the asset and the path inside it, so that a broken entry can be found.
    EXPECT_THAT(TakeErrors(), HasSubstr("scenes/main.json at /Broken/NoSuchType"));
    EXPECT_TRUE(Engine::Ui::FindVisible("Failure/Title"));

    Assets::Provide("scenes/main", R"({"children": {"Mended": {"BuildManager": {}}}})");
    GameLoaderManager& loader = *GameLoaderManager::Instance();
    // The load asks this flag through a reference, so the variable has to outlive the job.
    bool mayOpen = false;
    const Job load = loader.Start(loader.TLoadScenes(1, {.canActiveScenes = [&] { return mayOpen; }}));
    Run(10);
    // Loading stops at this share until the scenes may open, however long it waits. The failure
    // screen has given way to the progress display, and the new scene is not there yet.
    EXPECT_FLOAT_EQ(loader.LoaderProgress(), 0.66f);
    EXPECT_TRUE(Engine::Ui::FindVisible("Progress"));
    EXPECT_FALSE(Engine::Ui::FindVisible("Failure"));
    EXPECT_FALSE(Scenes::Find("Mended"));
    mayOpen = true;
    ASSERT_TRUE(RunUntil([&] { return !load.IsRunning(); }));
    EXPECT_FALSE(loader.Active());

    // The loader must be free after both the failed and the finished load, so the key can bring up
    // another scene.
    Tap(*this, "f1");
    EXPECT_TRUE(Scenes::Find("Load flow"));
}

TEST_F(MainFlow, ContentThatFailsToLoadIsToldOnTheLoadingScreenWhichLeadsOut) {
    // Takes the real template and breaks only the catalogue path, so the failure arises deep
    // inside otherwise good content.
    Json core = *Assets::Document("templates/game_core");
    core["children"]["Economy"]["GameFoundationManager"]["catalog"] = "economy/missing";
    // The two cases fail at different stages, the scene and the core template, and leave by
    // different ways: a click on "Quit" and the escape key.
    const struct {
        std::string key, text, place, press;
    } cases[] = {
        {"scenes/main", R"({"children": {"Broken": {"NoSuchType": {}}}})", "scenes/main.json at /Broken/NoSuchType",
         "Quit"},
        {"templates/game_core", core.ToText(), "/Economy/GameFoundationManager/catalog: economy/missing.json",
         "escape"},
    };
    for (const auto& broken : cases) {
        Relaunch();
        Assets::Provide(broken.key, broken.text);
        Launch();
        EXPECT_THAT(TakeErrors(), HasSubstr(broken.place));
        const Ref<SceneObject> title = Engine::Ui::FindVisible("Failure/Title");
        ASSERT_TRUE(title) << broken.key;
        EXPECT_EQ(title->Require<UiText>().Text(), "Loading failed");
        // The failure must replace the progress display, not stand beside it.
        EXPECT_FALSE(Engine::Ui::FindVisible("Progress"));

        broken.press == "Quit" ? Click(*this, broken.press) : Tap(*this, broken.press);
        Frames(2);
        EXPECT_TRUE((*this)->IsQuitting()) << broken.key;
    }
}

TEST_F(MainFlow, PlayOnALevelThatFailedToLoadSaysSoAndLeadsOut) {
    // Only the first level is broken, so the game still reaches home and the failure matters when
    // Play is chosen. The expected error also names the base template on which the level is built.
    Assets::Provide("templates/levels/0", R"({"template": "levels/base", "children": {"Start": {"NoSuchType": {}}}})");
    Launch();
    EXPECT_THAT(TakeErrors(), HasSubstr("templates/levels/0.json at /(templates/levels/base.json)/Start/NoSuchType"));
    // Play opens the quit popup with the failure in place of its note, and the back key opens it as ever.
    for (const bool isPlay : {true, false}) {
        isPlay ? Click(*this, "Play") : Tap(*this, "escape");
        ASSERT_TRUE(Reaches<UiPopupQuit>());
        // The second pass opens the same popup by key, which shows that the failure text does not
        // linger from the first.
        EXPECT_EQ(bool(Engine::Ui::FindVisible("Loading failed")), isPlay);
        EXPECT_EQ(bool(Engine::Ui::FindVisible("Note")), !isPlay);
        // Staying returns home, where the next pass and the last part of the test begin.
        Click(*this, "Stay");
        ASSERT_TRUE(Reaches<UiMenuHome>());
    }
    Click(*this, "Play");
    ASSERT_TRUE(Reaches<UiPopupQuit>());
    Click(*this, "ConfirmQuit");
    Frames(2);
    EXPECT_TRUE((*this)->IsQuitting());
}

}  // namespace
}  // namespace GameFlows::MainFlow
