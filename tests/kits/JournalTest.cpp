/*
 * Checks that the journal drops old entries to stay within its limit while the latest one remains
 * complete.
 */
#include "kits/local/Journal.h"
#include "kits/local/StandInSettings.h"
#include "support/JournalLines.h"
#include "support/TestApp.h"

namespace Kits {
namespace {

TEST(Journal, StaysBoundedAndKeepsTheLatestLinesWhole) {
    Engine::TestApp app;
    StandInSettings::Current().journalBytes = 1000;
    for (int i = 0; i < 200; ++i) Journal::Append("Test", "step", {{"n", std::to_string(i)}, {"text", "two\nlines"}});

    uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(app.DataFolder())) bytes += file.file_size();
    // The sum covers every file in the folder. Unbounded, 200 entries of over 20 bytes would
    // exceed 4000.
    EXPECT_LT(bytes, 2300);
    EXPECT_EQ(MySystem::JournalLines("Test").back(), "step n=199 text=two\nlines");
}

}  // namespace
}  // namespace Kits
