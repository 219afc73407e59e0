#include <csignal>

#include "economy/wallet/WalletData.h"
#include "engine/platform/Files.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiText.h"
#include "shell/app/GameManager.h"
#include "shell/menus/UiMenuHome.h"
#include "shell/menus/UiMenuLevelCompleted.h"
#include "shell/menus/UiMenuLevelFailed.h"
#include "shell/menus/UiMenuWinChest.h"
#include "shell/menus/UiMenuWinSkill.h"
#include "support/SmallDisk.h"
#include "support/TestInput.h"
#include "support/game/WholeGame.h"

namespace MySystem {
namespace {

using namespace GameFlows::MainFlow::Ui;
using GameCoreSys::GameFoundation::WalletData;
using testing::HasSubstr;

/// `playtest` on a script, whose log and reports are read as they are written.
class RunningPlaytest {
public:
    RunningPlaytest(const std::filesystem::path& dataFolder, std::string_view script)
        : file(std::filesystem::temp_directory_path() / fmt::format("playtest-{}.txt", getpid())) {
        Files::Write(file, script);
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
        const std::string command = fmt::format("echo $$; exec '{}' --data-dir '{}' '{}' 2>&1", program.string(),
                                                dataFolder.string(), file.string());
        stream = popen(command.c_str(), "r");
        ReadUntil("\n");
        process = std::stoi(log);
    }
    ~RunningPlaytest() {
        Kill();
        std::filesystem::remove(file);
    }
    RunningPlaytest(const RunningPlaytest&) = delete;
    RunningPlaytest& operator=(const RunningPlaytest&) = delete;

    /// False when the program ends without having written that.
    bool ReadUntil(std::string_view text) {
        for (int c = 0; (c = std::fgetc(stream)) != EOF;) {
            log += static_cast<char>(c);
            if (log.ends_with(text)) return true;
        }
        return false;
    }
    /// The next `report`.
    Json Report() {
        if (!ReadUntil("\n{\"panel\"") || !ReadUntil("}\n")) return {};
        return Json::Parse(log.substr(log.rfind("\n{\"panel\"") + 1));
    }

    void Kill() { End(true); }
    /// Until the script's end, where the window closes. Returns the wait status.
    int Finish() { return End(false); }

    std::string log;

private:
    int End(bool isKilled) {
        if (!stream) return 0;
        if (isKilled) kill(process, SIGKILL);
        while (ReadUntil("\n")) {
        }
        return pclose(std::exchange(stream, nullptr));
    }

    std::filesystem::path file;
    FILE* stream = nullptr;
    pid_t process = 0;
};

/// The ends of the first level, each reached from the home menu; a kill follows it.
constexpr std::string_view toTheEnd =
    "wait UiMenuHome\nclick Play\nwait UiMenuPlay\nfight\nwait UiMenuLevelCompleted\n";
constexpr std::string_view killedHere = "report\nrun 100000\n";

struct SavesWhen : WholeGameTest {
    static int64_t Cash() { return WalletData::Instance()->GetBalance("Cash"); }
    /// The message on screen, or "" when none shows.
    static std::string Notice() {
        const Ref<SceneObject> text = Engine::Ui::FindVisible("Save notice/Banner/Text");
        return text ? text->Require<UiText>().Text() : "";
    }

    /// Launches on what the program left in `folder`, and says what the player finds. Unless `isDamageLeft`, nothing
    /// is found damaged.
    std::pair<int64_t, int> Found(const std::filesystem::path& folder, bool isDamageLeft = false) {
        if (folder != DataFolder()) {
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.is_regular_file())
                    Files::Write(DataFolder() / entry.path().filename(), Files::Read(entry.path()));
        }
        options.host.wantsTestMode = false;
        Relaunch();
        Launch();
        const std::string errors = TakeErrors();
        if (!isDamageLeft) {
            EXPECT_EQ(errors, "");
            EXPECT_FALSE(Files::Exists(DataFolder() / "set-aside"));
        }
        return {Cash(), Mode().Data()->highestVirtualLevelIndex.Value()};
    }
};

TEST_F(SavesWhen, AWinIsBookedSoThatAKillOnTheEndScreensLosesNothing) {
    struct Case {
        int virtualLevel;
        bool isWon;
        std::vector<std::string_view> presses;
        bool (WholeGame::*isOn)();
    };
    const Case cases[] = {
        {1, true, {}, &SavesWhen::Reaches<UiMenuLevelCompleted>},
        {2, true, {"Continue", "Chest 1/Open"}, &SavesWhen::Reaches<UiMenuWinChest>},
        {5, true, {"Continue"}, &SavesWhen::Reaches<UiMenuWinSkill>},
        {3, false, {}, &SavesWhen::Reaches<UiMenuLevelFailed>},
    };
    for (const Case& game : cases) {
        // Test mode tops the wallet up at every launch, so only this one has it.
        options.host.wantsTestMode = true;
        Relaunch();
        Launch();
        TakeErrors();
        const int highest = Mode().Data()->highestVirtualLevelIndex;
        Flow().SwitchToMenuHome_CreateLevel(0, game.virtualLevel, true);
        ASSERT_TRUE(Reaches<UiMenuHome>());
        Play();
        game.isWon ? Flow().WinLevel() : Flow().LoseLevel();
        ASSERT_TRUE(game.isWon ? Reaches<UiMenuLevelCompleted>() : Reaches<UiMenuLevelFailed>());
        for (const std::string_view name : game.presses) {
            Click(*this, name);
            Run(0.6);
        }
        ASSERT_TRUE((this->*game.isOn)()) << game.virtualLevel;
        const int64_t cash = Cash();

        // Ended as by a kill: with no focus loss, and so no save.
        const int level = game.isWon ? std::max(highest, game.virtualLevel + 1) : highest;
        EXPECT_EQ(Found(DataFolder()), std::pair(cash, level)) << game.virtualLevel;
    }
}

TEST_F(SavesWhen, ItCannotTellThePlayerOnceWhyAndSaveAgainAsSoonAsItCan) {
    const std::pair<int, std::string_view> faults[] = {
        {ENOSPC, "Progress cannot be saved: the device is full."},
        {EPERM, "Progress cannot be saved: the game may not write its files."},
        {EIO, "Progress cannot be saved: its files cannot be written."},
    };
    for (const auto& [reason, message] : faults) {
        SCOPED_TRACE(message);
        options.host.wantsTestMode = true;
        Relaunch();
        int changes = 0;
        GameManager::OnUnsavedFaultChanged().Add([&] { ++changes; });
        Launch();
        const int level = Mode().Data()->highestVirtualLevelIndex;
        const std::string progress = ReadSave("GameCoreData");
        Files::InjectFaults([](auto...) { return true; }, reason);
        Play();
        Flow().WinLevel();
        ASSERT_TRUE(Reaches<UiMenuLevelCompleted>());
        EXPECT_EQ(Notice(), message);
        // Every later save fails too, and the message stays as it was.
        for (const bool hasFocus : {false, true, false, true}) {
            (*this)->SetFocus(hasFocus);
            Frames(2);
        }
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(Notice(), message);
        EXPECT_EQ(ReadSave("GameCoreData"), progress);
        EXPECT_THAT(TakeErrors(), HasSubstr("Cannot write"));

        // The next try of the timer finds room.
        Files::InjectFaults({});
        ASSERT_TRUE(RunUntil([] { return Notice() == "Progress saved."; }));
        EXPECT_EQ(changes, 2);
        ASSERT_TRUE(RunUntil([] { return Notice().empty(); }));
        const int64_t cash = Cash();
        EXPECT_EQ(Found(DataFolder()), std::pair(cash, level + 1));
    }
}

// A kill of the real program on each screen that ends a level.
TEST_F(SavesWhen, KilledOnAnEndScreen) {
    const std::pair<std::string_view, int> screens[] = {
        {"", 1},
        {"click Continue\nwait UiMenuWinSkill\n", 1},
        {"click Continue\nwait UiMenuWinSkill\nclick Home\nwait UiMenuHome\nclick Play\nwait UiMenuPlay\nfight\n"
         "wait UiMenuLevelCompleted\nclick Continue\nwait UiMenuWinChest\nclick Chest 1/Open\nrun 1\n",
         2},
    };
    for (const auto& [presses, level] : screens) {
        SCOPED_TRACE(presses);
        End();
        std::filesystem::remove_all(DataFolder());
        RunningPlaytest running(DataFolder(), fmt::format("{}{}{}", toTheEnd, presses, killedHere));
        const Json report = running.Report();
        ASSERT_FALSE(report.IsNull()) << running.log;
        running.Kill();
        EXPECT_EQ(Found(DataFolder()), std::pair(report.At("cash").AsInteger(), level));
    }

    // A loss earns nothing, and the save from before it loads.
    End();
    RunningPlaytest running(DataFolder(), "wait UiMenuHome\nclick Play\nwait UiMenuLevelFailed\nreport\nrun 100000\n");
    const Json report = running.Report();
    ASSERT_FALSE(report.IsNull()) << running.log;
    running.Kill();
    EXPECT_EQ(Found(DataFolder()), std::pair(report.At("cash").AsInteger(), 2));
}

TEST_F(SavesWhen, TheDiskIsFullForAWinAndThenHasRoom) {
    const SmallDisk disk(1 << 20);
    if (!disk.IsMounted()) GTEST_SKIP() << "no file system can be mounted here";
    const std::filesystem::path folder = disk.Folder() / "data";
    ASSERT_EQ(RunningPlaytest(folder, "wait UiMenuHome\n").Finish(), 0);

    disk.Fill();
    RunningPlaytest running(folder, fmt::format("{}{}", toTheEnd, killedHere));
    const Json report = running.Report();
    ASSERT_FALSE(report.IsNull()) << running.log;
    EXPECT_THAT(running.log, HasSubstr("Progress cannot be saved (NoRoom)"));
    disk.MakeRoom();
    ASSERT_TRUE(running.ReadUntil("Progress is saved again")) << running.log;
    running.Kill();
    EXPECT_EQ(Found(folder), std::pair(report.At("cash").AsInteger(), 1));
}

// Immutable, so that even root may not replace it.
TEST_F(SavesWhen, AFileMayNotBeReplaced) {
    const SmallDisk disk(1 << 20);
    if (!disk.IsMounted()) GTEST_SKIP() << "no file system can be mounted here";
    const std::filesystem::path folder = disk.Folder() / "data";
    // The backups go first: a store that may not be replaced stops the save before it reaches the file, and the save
    // before the win loads; a file that may not be replaced is older than its backup, which holds the win.
    for (const auto& [name, isWinSaved] : {std::pair("preferences.json", false), {"GameCoreData.data", true}}) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(folder);
        ASSERT_EQ(RunningPlaytest(folder, "wait UiMenuHome\n").Finish(), 0);
        const std::string progress = Files::Read(folder / "GameCoreData.data");
        const int64_t cash = Found(folder).first;

        ASSERT_TRUE(SetImmutable(folder / name, true));
        RunningPlaytest running(folder, fmt::format("{}{}", toTheEnd, killedHere));
        const Json report = running.Report();
        ASSERT_FALSE(report.IsNull()) << running.log;
        EXPECT_THAT(running.log, HasSubstr("Progress cannot be saved (NotAllowed)"));
        running.Kill();
        SetImmutable(folder / name, false);
        EXPECT_EQ(Files::Read(folder / "GameCoreData.data"), progress);
        // The file that stays behind may match none of the digests of the last saves; its seal holds, so it is then set
        // aside as an older save, not as damage.
        EXPECT_EQ(Found(folder, isWinSaved),
                  isWinSaved ? std::pair(report.At("cash").AsInteger(), 1) : std::pair(cash, 0));
    }
}

}  // namespace
}  // namespace MySystem
