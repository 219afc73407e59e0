/*
 * Tests the window against a real X server instead of a simulated one. The fixture starts Xvfb as
 * a child process, reads the display's number from its output and points DISPLAY at it, so windows
 * opened afterwards land there. One test opens a window in this process and has xdotool press a
 * key and click; the other starts the game as a program, asks its window to close and checks the
 * exit status. Process carries all the child programs, from the server to the searches for a
 * window.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/data/Type.h"
#include "engine/input/InputActions.h"
#include "engine/platform/Window.h"
#include "engine/ui/UiButton.h"
#include "support/TestInput.h"

// Last, because its macros take everyday words.
#include <X11/Xlib.h>

namespace {

using Engine::TestApp;

/// A shell command that runs beside the test, and is ended with it.
class Process {
public:
    explicit Process(const std::string& command) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        // With exec the shell becomes the command, so id is the command's own process and a signal
        // reaches it, not a shell in front of it.
        const std::string line = "exec " + command;
        const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
        // The error is returned, not left in errno, and is kept until the file actions and the
        // pipe's write end are released.
        const int error = posix_spawnp(&id, "sh", &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The child has its own copy of the write end. If this one stayed open, ReadLine would
        // never see the end of the output and would hang once the child is gone.
        close(ends[1]);
        output = ends[0];
        if (error != 0) throw std::runtime_error("cannot run " + command);
    }
    ~Process() {
        // After Wait the id is 0, and kill with 0 would signal this process's whole group, the
        // test included.
        if (id != 0 && kill(id, SIGTERM) == 0) Wait();
        close(output);
    }

    std::string ReadLine() const {
        std::string line;
        // Reading one byte at a time leaves what follows the newline in the pipe for the next
        // call. At the end of the output the line is what came so far, or empty.
        for (char character; read(output, &character, 1) == 1 && character != '\n';) line += character;
        return line;
    }
    /// The exit status, or -1 for one that a signal ended.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t id = 0;
    int output = -1;
};

class RealWindow : public testing::Test {
protected:
    RealWindow() {
        // The server member is already running here, and ReadLine blocks until it has written its
        // display number.
        setenv("DISPLAY", (":" + server.ReadLine()).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
    }
    ~RealWindow() override {
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }

    /// Waits for the window to be shown, and gives its id.
    static std::string FindWindow(const std::string& title) {
        // After 60 seconds without such a window the line is empty. The search itself is ended and
        // reaped before this returns.
        return Process("timeout 60 xdotool search --sync --onlyvisible --name '" + title + "'").ReadLine();
    }

    // -displayfd 1 lets the server choose a free display and print its number once it accepts
    // connections. Declared before app, it is also destroyed after it.
    Process server{"Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset"};
    TestApp app;
};

TEST_F(RealWindow, AKeyReachesItsActionAndAClickItsButton) {
    Engine::Screen::SetSize({640, 360});
    Engine::Window window("Input test");
    const auto actions = Engine::Assets::Load<Engine::InputActionAsset>("input/MPlayerInput Controls");
    actions->FindMap("Player")->Enable();
    const auto& canvas =
        app.Spawn(R"({"Canvas": {}, "children": {"Go": {"template": "ui/button", "UiRect": {"anchor": "TopRight"}}}})");
    std::string heard;
    actions->FindAction("Player/Jump")->performed.Add([&](const Engine::InputAction&) { heard += "jump "; });
    canvas.Find("Go")->Require<Engine::UiButton>().onClick.Add([&] { heard += "click "; });

    // A click that comes with the focus is taken for the one that gave it, so the key goes first and the click repeats.
    const Engine::Vec2 middle = Engine::MiddleOf("Go");
    // xdotool runs beside the frames below, since the window can only react while this process
    // pumps its events. The pointer is placed relative to the window, at the button's middle.
    const Process player(fmt::format(
        "xdotool windowfocus --sync {0} key space mousemove --window {0} {1:.0f} {2:.0f} click --repeat 500 1",
        FindWindow("Input test"), middle.x, middle.y));
    app.framesPerSecond = 10000;
    const auto playFrame = [&] {
        window.PumpEvents();
        window.Present();
        return heard.ends_with("click ");
    };
    EXPECT_TRUE(app.RunUntil(playFrame, 0.3));
    // The clicks repeat, so only the start is compared: one jump, and no click before it.
    EXPECT_THAT(heard, testing::StartsWith("jump click "));
}

TEST_F(RealWindow, ClosingItEndsTheGameWithStatusZero) {
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe").replace_filename("veltrix");
    // timeout passes on the game's own status but gives 124 when it has to end it, so a game that
    // ignores the request cannot come out as 0.
    Process game(fmt::format("timeout 120 '{}' --size 320x180 --data-dir '{}' 2>/dev/null", program.string(),
                             app.DataFolder().string()));
    const ::Window window = std::stoul(FindWindow("Veltrix Fighter"));

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    // This is the message a window manager sends for its close button: WM_PROTOCOLS with
    // WM_DELETE_WINDOW as its first value. Format 32 goes with the data.l member.
    XEvent request{.xclient = {.type = ClientMessage,
                               .window = window,
                               .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                               .format = 32}};
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    // With no event mask the event goes to the client that created the window. It may sit in
    // Xlib's buffer until XCloseDisplay flushes it.
    XSendEvent(display, window, False, NoEventMask, &request);
    XCloseDisplay(display);
    EXPECT_EQ(game.Wait(), 0);
}

}  // namespace
