/*
 * Runs the separate playtest program on a generated script and compares the reports it prints. The
 * same seed must give the same text with or without the `shot` steps, and another seed a different
 * one.
 */
#include "VirtualDisplay.h"
#include "engine/platform/Files.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

/// What `playtest` reports along a fight and a spell of the monkey. `look` is done between the blows.
std::string ReportsOf(int seed, std::string_view look) {
    std::string script = "wait UiMenuHome\nclick Play\nwait UiMenuPlay\nkey w 1\nrun 2\n";
    for (int blow = 0; blow < 6; ++blow) script += fmt::format("key <Mouse>/leftButton 0.2\n{}\nreport\n", look);
    script += "fight\nreport\nmonkey 20\nreport\n";

    const TestApp app;
    Files::Write(app.DataFolder() / "script.txt", script);
    // playtest is expected in the same folder as this test's own program.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
    // Errors go to `log`, outside the compared output.
    const Command playtest(fmt::format("cd '{}' && '{}' --data-dir . --size 320x180 --seed {} script.txt 2>log",
                                       app.DataFolder().string(), program.string(), seed));
    EXPECT_EQ(playtest.status, 0) << Files::Read(app.DataFolder() / "log");
    return playtest.output;
}

TEST(Determinism, TheSeedAndTheScriptDecideTheRunWhetherOrNotItIsDrawn) {
    const std::string reports = ReportsOf(7, "");
    EXPECT_EQ(ReportsOf(7, "shot blow"), reports);
    EXPECT_NE(ReportsOf(8, ""), reports);
}

}  // namespace
}  // namespace Engine
