/*
 * Plays a script against the game on a virtual clock and turns the outcome into an exit code. The
 * command line fills the application's options; then the game types are registered, the session is
 * built, the screen is sized and the script drives the session. A std::exception thrown on that
 * path ends the run with one line on standard error.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "Script.h"
#include "app/GameTypes.h"
#include "engine/platform/Screen.h"

using namespace Playtest;

int main(int argc, char** argv) {
    Application::Options options{.virtualStart = DateTime::FromCalendar({2026, 1, 1, 12})};
    options.host.browser = nullptr;
    double framesPerSecond = 60;
    std::string size = "1280x720", scriptFile;
    std::filesystem::path shotsFolder = ".";

    CLI::App command("Plays Veltrix Fighter from a script, on a virtual clock. docs/testing.md lists the commands.");
    command.add_option("--data-dir", options.host.dataFolder, "Where the saves are kept")->required();
    command.add_option("--seed", options.seed, "The same seed and script give the same run")->capture_default_str();
    command.add_option("--fps", framesPerSecond, "Frames in each second")
        ->check(CLI::Range(5.0, 1000.0))
        ->capture_default_str();
    command.add_option("--size", size, "The screen's size, WxH")->capture_default_str();
    command.add_option("--shots", shotsFolder, "Where pictures are written")->capture_default_str();
    command.add_option("--content", options.host.contentFolder, "The content folder")->check(CLI::ExistingDirectory);
    command.add_flag("--test-mode", options.host.wantsTestMode, "No ads, free rewards and plenty of cash");
    command.add_option("script", scriptFile, "A file, or - for standard input")->required();
    // On a parse error or --help this macro returns from main itself, so nothing below runs.
    CLI11_PARSE(command, argc, argv);

    const LogSink console(LogSink::ToStandardError());
    try {
        std::ifstream file;
        // For "-" the file stays closed, and is_open() below then picks standard input.
        if (scriptFile != "-") file.open(scriptFile);
        if (scriptFile != "-" && !file) throw EngineError("it cannot be opened");

        MySystem::RegisterGameTypes();
        Session session(options, framesPerSecond, shotsFolder);
        Screen::SetSize(Screen::ParseSize(size));
        RunScript(session, file.is_open() ? file : std::cin, options.seed);
        // Reached only when the script has not thrown; otherwise unwinding destroys the session
        // without this call.
        session.Close();
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << scriptFile << ": " << error.what() << '\n';
        return 1;
    }
}
