/*
 * Starts the game: reads the command line, opens the logs, registers the types, builds the
 * application and runs its frame loop until it quits. The options are written into host, which
 * moves into the application, so parsing must come first. An exception from registration onwards
 * is logged and ends the process with 1.
 */
#include <chrono>
#include <csignal>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>

#include "app/GameTypes.h"
#include "engine/Application.h"
#include "engine/audio/AudioOutput.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace {

// The handler only sets this, since little else is allowed inside a signal handler; the loop does
// the closing.
volatile std::sig_atomic_t wasSignalled = 0;

void Play(Application& application) {
    Window window("Veltrix Fighter");
    // Smoothing is what costs most there. Only a first launch keeps this: later ones restore the player's choice.
    if (window.DrawsInSoftware()) Graphics::SetQualityLevel(Graphics::QualityLevel() - 1);
    AudioOutput::OpenDevice();
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { wasSignalled = 1; });
    Scenes::Load(Scenes::KeyOf(0));

    // Taken after the call that loads the first scene, so the time spent in it does not count
    // towards the first frame.
    auto last = std::chrono::steady_clock::now();
    while (!application.IsQuitting()) {
        if (wasSignalled) application.Close();
        window.PumpEvents();
        const auto now = std::chrono::steady_clock::now();
        // Seconds since the last frame: 16 ms arrive as 0.016.
        application.RunFrame(std::chrono::duration<double>(now - last).count());
        last = now;
        window.Present();
    }
}

}  // namespace

int main(int argc, char** argv) {
    Application::Options options{.seed = std::random_device()()};
    Host& host = options.host;
    std::string size = "1280x720";
    bool fullScreen = false;

    CLI::App command("Veltrix Fighter: punch, dodge and web your way through ten levels.");
    command.set_version_flag("--version", host.version);
    command.add_option("--data-dir", host.dataFolder, "Where saves and the log are kept")->capture_default_str();
    command.add_option("--content", host.contentFolder, "The content folder")->check(CLI::ExistingDirectory);
    command.add_option("--size", size, "The window's size, WxH")->capture_default_str();
    command.add_flag("--fullscreen", fullScreen, "Fill the screen");
    command.add_flag("--touch", host.wantsTouchControls, "Show the touch controls from the start");
    command.add_flag("--test-mode", host.wantsTestMode, "No ads, free rewards and plenty of cash");
    command.add_flag("--gizmos", host.wantsGizmos, "Draw colliders, paths and other aids");
    // Returns from main on a bad option, --help or --version, before any log is opened.
    CLI11_PARSE(command, argc, argv);

    // Both sinks live outside the second try block, so they still exist when its handler logs the
    // error.
    const LogSink console(LogSink::ToStandardError());
    std::optional<LogSink> logFile;
    try {
        logFile.emplace(LogSink::ToRotatingFile(host.dataFolder / "veltrix.log"));
    } catch (const std::exception& error) {
        Log::Warning("Playing without a log file: {}", error.what());
    }

    try {
        MySystem::RegisterGameTypes();
        Application application(std::move(options));
        Screen::SetSize(Screen::ParseSize(size));
        Screen::SetFullScreen(fullScreen);
        Play(application);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return 1;
    }
}
