/*
 * Tests the window on a virtual display, both inside this process and in the game run as a
 * program. TestWindow joins a display, an app and a window with a counting button; its Reaches
 * sends input through xdotool and then runs frames until the expected effect shows. The last two
 * tests run the game through Command and judge it by its exit status and output.
 */
#include <future>

#include "VirtualDisplay.h"
#include "engine/core/Time.h"
#include "engine/input/InputActions.h"
#include "engine/platform/Window.h"
#include "engine/ui/UiButton.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// The game is looked for beside the test program. The limit keeps a hanging game from blocking
// Command, which reads until the program ends.
std::string GameCommand(const TestApp& app) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("veltrix");
    return fmt::format("timeout -s KILL 120 '{}' --size 320x180 --data-dir '{}'", program.string(),
                       app.DataFolder().string());
}

/// A test window on the virtual display, with a button of the given size in it.
struct TestWindow {
    // Doubled braces are fmt's way to write one brace of the JSON. The handler holds this, so the
    // object has to stay where it was made.
    explicit TestWindow(int buttonSize) {
        const std::string button =
            fmt::format(R"({{"UiRect": {{"size": {}}}, "UiImage": {{}}, "UiButton": {{}}}})", buttonSize);
        app.Spawn(fmt::format(R"({{"Canvas": {{}}, "children": {{"Button": {}}}}})", button))
            .Find("Button")
            ->Require<UiButton>()
            .onClick.Add([this] { ++clicks; });
    }

    /// Runs xdotool's commands on the window, then frames until the test holds.
    bool Reaches(const std::string& commands, const std::function<bool()>& test) {
        // xdotool has finished before the first frame runs; its events wait on the connection
        // until PumpEvents takes them.
        VirtualDisplay::Drive("Test window", commands);
        return app.RunUntil([&] {
            window.Present();
            window.PumpEvents();
            return test();
        });
    }

    // Comes first so that DISPLAY is set before the window opens, and goes last so that the server
    // outlives the window.
    const VirtualDisplay display;
    TestApp app;
    /// The window takes the screen's size as it opens.
    const bool isSized = (Screen::SetSize({400, 300}), true);
    Window window{"Test window"};
    int clicks = 0;
};

TEST(Window, PassesOnKeysClicksAndItsSize) {
    TestWindow test(200);
    int jumps = 0;
    const auto controls = Assets::Load<InputActionAsset>("input/MPlayerInput Controls.json");
    controls->FindMap("Player")->Enable();
    controls->FindAction("Player/Jump")->performed.Add([&](const InputAction&) { ++jumps; });

    EXPECT_TRUE(test.Reaches("windowfocus --sync %1", [&] { return Time::Unscaled() > 0.5; }));
    EXPECT_TRUE(test.Reaches("windowsize --sync %1 600 400", [] { return Screen::Size() == PixelSize(600, 400); }));
    // Window 0 is xdotool's current window: the click goes to whatever is under the pointer, as a
    // real one does, not to a window by its id. The point is the middle of the new size.
    EXPECT_TRUE(test.Reaches("mousemove --window %1 300 200 click --window 0 1", [&] { return test.clicks == 1; }));
    EXPECT_TRUE(test.Reaches("key --window 0 space", [&] { return jumps == 1; }));
}

TEST(Window, AClickThatBringsItToTheFrontAlsoActs) {
    TestWindow test(400);
    auto& application = Application::Current();
    // The pointer is left over the button here, so the later click needs no move.
    EXPECT_TRUE(
        test.Reaches("windowfocus --sync %1 mousemove --window %1 200 150", [&] { return application.HasFocus(); }));
    VirtualDisplay::TakeFocus();
    EXPECT_TRUE(test.Reaches("", [&] { return !application.HasFocus(); }));
    // As a window manager does on a click: the focus first, and the click right after it.
    EXPECT_TRUE(test.Reaches("windowfocus %1 click 1", [&] { return application.HasFocus() && test.clicks == 1; }));
}

TEST(Window, ClosingItEndsTheGameWithSuccess) {
    const VirtualDisplay display;
    const TestApp app;
    // Command returns only when the game has ended, so it runs on another thread while this one
    // waits for the window and closes it.
    auto game = std::async(std::launch::async, [&] { return Command(GameCommand(app) + " 2>&1"); });
    VirtualDisplay::CloseWindow("Veltrix Fighter");
    const Command ended = game.get();
    EXPECT_EQ(ended.status, 0) << ended.output;
}

TEST(Window, WithoutADisplayOrOpenGlTheGameSaysWhatToInstall) {
    const VirtualDisplay display;
    const TestApp app;
    // Each setting is a shell prefix that changes the environment of that one command. The first
    // takes the display away; the second keeps it but leaves EGL without a vendor library.
    for (const auto& [setting, package] :
         {std::pair{"DISPLAY= XDG_RUNTIME_DIR=/ ", "xvfb"}, {"__EGL_VENDOR_LIBRARY_FILENAMES=/none ", "libgles2"}}) {
        const Command game(setting + GameCommand(app) + " 2>&1");
        EXPECT_EQ(game.status, 1);
        EXPECT_THAT(game.output, HasSubstr(package));
        // Errors are part of the output here, so the message has to be the only line from either
        // stream.
        EXPECT_EQ(std::ranges::count(game.output, '\n'), 1) << game.output;
    }
}

}  // namespace
}  // namespace Engine
