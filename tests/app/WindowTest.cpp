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

std::string GameCommand(const TestApp& app) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("veltrix");
    return fmt::format("timeout -s KILL 120 '{}' --size 320x180 --data-dir '{}'", program.string(),
                       app.DataFolder().string());
}

TEST(Window, PassesOnKeysClicksAndItsSize) {
    const VirtualDisplay display;
    TestApp app;
    Screen::SetSize({400, 300});
    Window window("Test window");
    const auto reaches = [&](const std::string& commands, const std::function<bool()>& test) {
        VirtualDisplay::Drive("Test window", commands);
        return app.RunUntil([&] {
            window.Present();
            window.PumpEvents();
            return test();
        });
    };

    int jumps = 0;
    const auto controls = Assets::Load<InputActionAsset>("input/MPlayerInput Controls.json");
    controls->FindMap("Player")->Enable();
    controls->FindAction("Player/Jump")->performed.Add([&](const InputAction&) { ++jumps; });
    int clicks = 0;
    app.Spawn(R"({"Canvas": {}, "children": {"Button": {"UiRect": {"size": 200}, "UiImage": {}, "UiButton": {}}}})")
        .Find("Button")
        ->Require<UiButton>()
        .onClick.Add([&] { ++clicks; });

    EXPECT_TRUE(reaches("windowfocus --sync %1", [&] { return Time::Unscaled() > 0.5; }));
    EXPECT_TRUE(reaches("windowsize --sync %1 600 400", [] { return Screen::Size() == PixelSize(600, 400); }));
    EXPECT_TRUE(reaches("mousemove --window %1 300 200 click --window 0 1", [&] { return clicks == 1; }));
    EXPECT_TRUE(reaches("key --window 0 space", [&] { return jumps == 1; }));
}

TEST(Window, AClickThatBringsItToTheFrontAlsoActs) {
    const VirtualDisplay display;
    TestApp app;
    Screen::SetSize({400, 300});
    Window window("Test window");
    const auto reaches = [&](const std::string& commands, const std::function<bool()>& test) {
        VirtualDisplay::Drive("Test window", commands);
        return app.RunUntil([&] {
            window.Present();
            window.PumpEvents();
            return test();
        });
    };
    int clicks = 0;
    app.Spawn(R"({"Canvas": {}, "children": {"Button": {"UiRect": {"size": 400}, "UiImage": {}, "UiButton": {}}}})")
        .Find("Button")
        ->Require<UiButton>()
        .onClick.Add([&] { ++clicks; });

    auto& application = Application::Current();
    EXPECT_TRUE(reaches("windowfocus --sync %1 mousemove --window %1 200 150", [&] { return application.HasFocus(); }));
    VirtualDisplay::TakeFocus();
    EXPECT_TRUE(reaches("", [&] { return !application.HasFocus(); }));
    // As a window manager does on a click: the focus first, and the click right after it.
    EXPECT_TRUE(reaches("windowfocus %1 click 1", [&] { return application.HasFocus() && clicks == 1; }));
}

TEST(Window, ClosingItEndsTheGameWithSuccess) {
    const VirtualDisplay display;
    const TestApp app;
    auto game = std::async(std::launch::async, [&] { return Command(GameCommand(app) + " 2>&1"); });
    VirtualDisplay::CloseWindow("Veltrix Fighter");
    const Command ended = game.get();
    EXPECT_EQ(ended.status, 0) << ended.output;
}

TEST(Window, WithoutADisplayOrOpenGlTheGameSaysWhatToInstall) {
    const VirtualDisplay display;
    const TestApp app;
    for (const auto& [setting, package] :
         {std::pair{"DISPLAY= XDG_RUNTIME_DIR=/ ", "xvfb"}, {"__EGL_VENDOR_LIBRARY_FILENAMES=/none ", "libgles2"}}) {
        const Command game(setting + GameCommand(app) + " 2>&1");
        EXPECT_EQ(game.status, 1);
        EXPECT_THAT(game.output, HasSubstr(package));
        EXPECT_EQ(std::ranges::count(game.output, '\n'), 1) << game.output;
    }
}

}  // namespace
}  // namespace Engine
