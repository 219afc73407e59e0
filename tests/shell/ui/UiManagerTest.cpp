/*
 * Drives the panel manager with small menus and popups that differ in how they open: by animation,
 * by tweens or at once. Start builds the scene and opens the animated menu; tests then open,
 * switch, close, load or go back, let the app run, and read the current panel and the notes. Notes
 * are collected by the callbacks that Note makes, so their text shows which callbacks ran and in
 * what order.
 */
#include <gmock/gmock.h>

#include "engine/data/TypeRegistry.h"
#include "engine/ui/UiButton.h"
#include "shell/ui/UiManager.h"
#include "support/TestInput.h"

namespace MySystem::UiSys {
namespace {

class AnimatedMenu : public AUiPanel {};
class TweenedMenu : public AUiPanel {};
class InstantMenu : public AUiPanel {};
class TestPopup : public AUiPanel {};
class LoadedPopup : public TestPopup {};

class UiManagerTest : public testing::Test {
protected:
    // The registry is global, so the classes are added once for the suite. Without this the JSON
    // below could not name them.
    static void SetUpTestSuite() {
        TypeRegistry& types = TypeRegistry::Global();
        types.Add<AnimatedMenu>();
        types.Add<TweenedMenu>();
        types.Add<InstantMenu>();
        types.Add<TestPopup>();
        types.Add<LoadedPopup>();
    }

    /// Opens the animated menu, with the game paused.
    void Start(const std::string& tweenedFields = "") {
        // With the time scale at 0 the panels must still open and close, so their animations
        // cannot depend on game time. The tweenedFields go straight in front of "tweenOpen", so
        // any text passed must end with a comma.
        Time::SetScale(0);
        app.Spawn(R"({"Canvas": {},
          "UiManager": {"menusParent": "Menus", "popupsParent": "Popups", "inputActionAsset": "input/MPlayerInput Controls"},
          "children": {
            "Menus": {"children": {
              "Animated": {"template": "ui/panel", "AnimatedMenu": {}, "children": {"Go": {"template": "ui/button"}}},
              "Tweened": {"TweenedMenu": {)" +
                  tweenedFields + R"("tweenOpen": "In", "tweenIdle": "Idle", "tweenClose": "Out"},
                          "children": {"In": {"UiTween": {}}, "Idle": {}, "Out": {"UiTween": {}}}},
              "Instant": {"InstantMenu": {}}}},
            "Popups": {"children": {"Popup": {"template": "ui/popup", "TestPopup": {"uiPanelType": "Popup"}}}}}})");
        ui = UiManager::Instance();
        ui->Initialize();
        ui->OpenPanel<AnimatedMenu>();
        app.Run(1);
    }

    template <class Panel>
    void GoTo() {
        ASSERT_TRUE(ui->SwitchPanel<Panel>());
        app.Run(1);
    }
    /// Presses the back key, and names the panel that it leads to.
    std::string Back() {
        Tap(app, "escape");
        app.Run(1);
        return ui->GetCurrentActivityPanel()->Owner().Name();
    }
    UiManager::Action Note(std::string text) {
        return [this, text] { notes += text + " "; };
    }

    TestApp app;
    Ref<UiManager> ui;
    std::string notes;
};

TEST_F(UiManagerTest, ASwitchRunsItsActionBetweenThePanelsAndRefusesEverythingMeanwhile) {
    Start();
    const Ref<AUiPanel> from = ui->GetPanel<AnimatedMenu>(), to = ui->GetPanel<TweenedMenu>();
    from->Owner().Find("Go")->Require<UiButton>().onClick.Add(Note("clicked"));
    // Runs when the first panel has closed and the second has not opened, with the manager not
    // busy. Its exception is logged and must not stop the second panel from opening.
    const auto between = [&] {
        notes += from->Active() || to->Active() || ui->IsBusy() ? "overlap " : "between ";
        throw EngineError("the level is missing");
    };
    ASSERT_TRUE(ui->SwitchPanel(to, between, Note("opened")));
    EXPECT_FALSE(ui->SwitchPanel<InstantMenu>(Note("dropped"), Note("dropped")));
    // Refused like the calls around it, but its callback is kept: "kept" appears once the popup
    // really opens at the end. The "dropped" ones never run.
    EXPECT_FALSE(ui->OpenPanel<TestPopup>(Note("kept")));
    EXPECT_FALSE(ui->ClosePanel(from, Note("dropped")));
    Click(app, "Go");
    Tap(app, "escape");

    ASSERT_TRUE(app.RunUntil([&] { return to->Active(); }));
    EXPECT_EQ(notes, "between ");
    EXPECT_FALSE(to->IsSettled());
    app.Run(1);
    EXPECT_TRUE(to->IsSettled() && to->Owner().Find("Idle")->IsActive());
    EXPECT_THAT(app.TakeErrors(), testing::HasSubstr("the level is missing"));

    ui->OpenPanel<TestPopup>();
    app.Run(1);
    EXPECT_EQ(notes, "between opened kept ");
}

TEST_F(UiManagerTest, TheBackKeyWalksTheHistoryAsThePanelsFlagsSay) {
    // The first Back only closes the popup over Instant. By default the history then runs back to
    // Animated and stays there. A Tweened that is not backable is skipped; one that is backable
    // after back returns to the history when left that way; one without the back button ignores
    // the key and holds the walk there.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Instant Tweened Animated Animated"},
        {R"("isBackable": false,)", "Instant Animated Animated Animated"},
        {R"("isBackableAfterBack": true,)", "Instant Tweened Animated Tweened"},
        {R"("enableBackBt": false,)", "Instant Tweened Tweened Tweened"},
    };
    for (const auto& [fields, walk] : cases) {
        app.Relaunch();
        Start(fields);
        GoTo<TweenedMenu>();
        GoTo<InstantMenu>();
        ASSERT_TRUE(ui->OpenPanel<TestPopup>());
        EXPECT_TRUE(ui->GetPanel<InstantMenu>()->Active());
        std::string seen = Back();
        for (int press = 0; press < 3; ++press) seen += " " + Back();
        EXPECT_EQ(seen, walk) << fields;
    }
    EXPECT_TRUE(app.Logged("panelToClose == null || panelToOpen == null"));
}

TEST_F(UiManagerTest, APanelWithNothingToPlayOpensWithinTheCallAndIsFoundOnlyByItsOwnClass) {
    Start();
    // No frame runs between these calls and the check, so both callbacks must come from within
    // OpenPanel. The animated menu is already open, and opening it again moves it from index 0 to
    // 2, the last of its siblings.
    EXPECT_TRUE(ui->OpenPanel<InstantMenu>(Note("opened")));
    EXPECT_TRUE(ui->OpenPanel<AnimatedMenu>(Note("again")));
    EXPECT_EQ(notes, "opened again ");
    EXPECT_EQ(ui->GetPanel<AnimatedMenu>()->Owner().SiblingIndex(), 2);
    EXPECT_FALSE(ui->OpenPanel<AUiPanel>());
    EXPECT_TRUE(app.Logged("uiPanel == null"));
}

TEST_F(UiManagerTest, NeitherAClosedPopupNorAnInterruptedClosingJamsIt) {
    Start();
    ui->OpenPanel<TestPopup>();
    // The popup is closed before it has finished opening, and the switch below must still go
    // through.
    ui->CloseAllActivityPopups();
    app.Run(1);
    GoTo<TweenedMenu>();
    EXPECT_TRUE(ui->IsFree());

    // The panel is reopened while its closing has only begun, and the opening must win.
    ui->ClosePanel<TweenedMenu>();
    ui->OpenPanel<TweenedMenu>();
    app.Run(1);
    EXPECT_EQ(ui->GetCurrentActivityPanel(), ui->GetPanel<TweenedMenu>());
    EXPECT_TRUE(ui->GetCurrentActivityPanel()->Active());
}

TEST_F(UiManagerTest, APanelIsLoadedOnceFromItsTemplateAndUnloaded) {
    Start();
    Assets::Provide("templates/loaded", R"({"LoadedPopup": {"uiPanelType": "Popup"}})");
    const auto load = [&](const std::string& key) {
        Task<Ref<AUiPanel>> loading = ui->TLoadUi(key);
        Ref<AUiPanel> result;
        // The task and the result are parameters because a coroutine keeps those in its frame,
        // whereas captures would vanish with the temporary lambda. The panel is written through a
        // reference to a local, so the load has to end within the two frames.
        ui->Start([](auto task, Ref<AUiPanel>& panel) -> Task<> { panel = co_await task; }(std::move(loading), result));
        app.Frames(2);
        return result;
    };
    const Ref<AUiPanel> panel = load("loaded");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Owner().Parent()->Name(), "Popups");
    EXPECT_FALSE(panel->Active());
    EXPECT_EQ(load("loaded"), panel);
    EXPECT_EQ(ui->GetPanel<LoadedPopup>(), panel);

    // After a frame the object is gone and the old reference tests false, so the next load has to
    // build a new panel.
    ui->UnloadUi("loaded");
    app.Frames();
    EXPECT_FALSE(panel || ui->GetPanel<LoadedPopup>());
    EXPECT_TRUE(load("loaded"));

    // The first template exists but holds no panel, and the second does not exist. Both give an
    // empty result.
    EXPECT_FALSE(load("ui/button") || load("nowhere"));
    EXPECT_THAT(app.TakeErrors(), testing::HasSubstr("nowhere"));
}

}  // namespace
}  // namespace MySystem::UiSys
