#include <chrono>
#include <csignal>
#include <random>

#include "VirtualDisplay.h"
#include "combat/levels/GamePlayVeltrixFighterController.h"
#include "economy/wallet/WalletData.h"
#include "engine/data/Deflate.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "framework/data/Base64.h"
#include "shell/app/GameManager.h"
#include "shell/flow/MainFlowManager.h"
#include "support/game/TestGame.h"

namespace MySystem {
namespace {

using namespace GameCoreSys::GameFoundation;
using testing::HasSubstr;
using testing::Not;

constexpr auto title = "Veltrix Fighter";

/// The real program, whose log is read as it is written.
class RunningGame {
public:
    /// `limits` are shell commands that come first.
    explicit RunningGame(const std::filesystem::path& dataFolder, std::string_view limits = "") {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("veltrix");
        const std::string command = fmt::format("echo $$; {} exec '{}' --size 320x180 --data-dir '{}' 2>&1", limits,
                                                program.string(), dataFolder.string());
        stream = popen(command.c_str(), "r");
        ReadUntil("\n");
        process = std::stoi(log);
    }
    ~RunningGame() { End(SIGKILL); }

    /// False when the program ends without having written that.
    bool ReadUntil(std::string_view text) {
        for (int c = 0; (c = std::fgetc(stream)) != EOF;) {
            log += static_cast<char>(c);
            if (log.ends_with(text)) return true;
        }
        return false;
    }

    /// Returns the wait status.
    int End(int signal) {
        if (!stream) return 0;
        kill(process, signal);
        while (ReadUntil("\n")) {
        }
        return pclose(std::exchange(stream, nullptr));
    }

    std::string log;

private:
    FILE* stream = nullptr;
    pid_t process = 0;
};

/// The cash and the level in a save's text, as another program would find them.
struct Progress {
    explicit Progress(std::string_view json) {
        const Json core = Json::Parse(json).At("CoreDatas");
        cash = core.At("GameFoundation").At("WalletData").At("WalletBalanceDatas").At("-1919693263").At("Balance");
        level = core.At("GamePlays").At("GamePlayDatas").At("Test").At("HighestLevelIndex");
    }
    bool operator==(const Progress& other) const {
        return cash.At("Value") == other.cash.At("Value") && level.At("Value") == other.level.At("Value");
    }

    Json cash, level;
};

/// Begins with a data folder in which a player has saved some winnings and some progress.
class LosesNothing : public testing::Test {
protected:
    LosesNothing() {
        Launch();
        WalletData::Instance()->TryIncreaseWalletBalanceValue("test", CurrencyName::Cash, 677, true);
        GamePlays::VeltrixFighter::GamePlayVeltrixFighterController::Instance()->Data()->highestLevelIndex = 3;
        savedCash = Cash();
        GameManager::SaveData();
        game.End();
    }

    void Launch() {
        using GameFlows::MainFlow::MainFlowManager;
        game.Relaunch();
        Scenes::Load(Scenes::KeyOf(0));
        ASSERT_TRUE(
            game.RunUntil([] { return MainFlowManager::Instance() && MainFlowManager::Instance()->IsInitialized(); }));
    }

    static int64_t Cash() { return WalletData::Instance()->GetBalance(CurrencyName::Cash); }
    Json Setting(std::string_view name) const { return Json::Parse(game.ReadSave("SettingData")).At(name); }
    bool HasSetAside() const { return Files::Exists(game.DataFolder() / "set-aside"); }
    /// Both copies of the progress, from the file and from its backup.
    std::pair<std::string, std::string> BothCopies() const {
        const Json preferences = Json::Parse(Files::Read(game.DataFolder() / "preferences.json"));
        return {game.ReadSave("GameCoreData"),
                Deflate::Decompress(Base64::Decode(preferences.At("GameCoreData.backup").AsString()), SIZE_MAX)};
    }

    /// Flips every `stride`th bit of the progress file, one at a time, launches and saves on each, and counts the
    /// flips that leave either copy without the cash or the level.
    void FlipBits(size_t stride);

    TestGame game;
    int64_t savedCash = 0;
};

// With --gtest_repeat=100 this is the long run.
TEST_F(LosesNothing, WhenKilledWhileItSaves) {
    const VirtualDisplay display;
    std::mt19937 random(std::random_device{}());
    for (int kills = 0; kills < 2; ++kills) {
        const int64_t launches = Setting("Game_ActiveCount").AsInteger();
        double activeTime = Setting("Game_ActiveTime_Seconds").AsDouble();
        RunningGame running(game.DataFolder());
        ASSERT_TRUE(running.ReadUntil("TInitialize Completed")) << running.log;
        EXPECT_THAT(running.log, Not(HasSubstr("ResultError"))) << "a file was unreadable";

        // Each change of focus is a save, and each return adds to the active time.
        VirtualDisplay::FlickFocus(title, 200);
        ASSERT_TRUE(running.ReadUntil("OnApplicationFocus: False")) << running.log;
        for (auto looks = random() % 500; looks > 0; --looks) {
            const double seen = Setting("Game_ActiveTime_Seconds").AsDouble();
            ASSERT_GE(seen, std::exchange(activeTime, seen));
        }
        running.End(SIGKILL);

        EXPECT_EQ(Setting("Game_ActiveCount").AsInteger(), launches + 1);
        EXPECT_GE(Setting("Game_ActiveTime_Seconds").AsDouble(), activeTime);
        const Json preferences = Json::Parse(Files::Read(game.DataFolder() / "preferences.json"));
        for (const char* backup : {"SettingData.backup", "GameCoreData.backup"})
            Json::Parse(Deflate::Decompress(Base64::Decode(preferences.At(backup).AsString()), SIZE_MAX));
        // A save cut short leaves each copy as one of the last saves, so the next launch finds nothing damaged.
        EXPECT_THAT(running.log, Not(HasSubstr("damaged")));
        EXPECT_FALSE(HasSetAside());
    }

    game.TakeErrors();
    Launch();
    EXPECT_EQ(game.TakeErrors(), "");
    EXPECT_EQ(Cash(), savedCash);
    EXPECT_FALSE(HasSetAside());
}

TEST_F(LosesNothing, WhenNoFileCanGrow) {
    const VirtualDisplay display;
    const std::string settings = game.ReadSave("SettingData"), progress = game.ReadSave("GameCoreData");
    // Unlike a full disk or a permission, this limit can be had without being root, and holds for root too.
    RunningGame running(game.DataFolder(), "trap '' XFSZ; ulimit -f 0;");
    ASSERT_TRUE(running.ReadUntil("TInitialize Completed")) << running.log;

    EXPECT_EQ(running.End(SIGTERM), 0) << running.log;
    // The backups go first, so the files are never reached.
    EXPECT_THAT(running.log, HasSubstr("preferences.json (Write)"));
    EXPECT_EQ(game.ReadSave("SettingData"), settings);
    EXPECT_EQ(game.ReadSave("GameCoreData"), progress);
    EXPECT_EQ(BothCopies().first, BothCopies().second);

    game.TakeErrors();
    Launch();
    EXPECT_EQ(game.TakeErrors(), "");
    EXPECT_EQ(Cash(), savedCash);
    EXPECT_FALSE(HasSetAside());
}

TEST_F(LosesNothing, WhenTheFolderIsReadOnlyForAWhile) {
    Launch();
    bool isReadOnly = true;
    Files::InjectFaults([&](Files::WriteStep step, auto&) { return isReadOnly && step == Files::WriteStep::Open; });
    const std::string progress = game.ReadSave("GameCoreData");
    WalletData::Instance()->TryIncreaseWalletBalanceValue("test", CurrencyName::Cash, 5, true);
    game->SetFocus(false);
    game.Frames();
    EXPECT_THAT(game.TakeErrors(), HasSubstr("Cannot write"));
    EXPECT_EQ(game.ReadSave("GameCoreData"), progress);

    isReadOnly = false;
    game->SetFocus(true);
    game.Frames();
    Launch();
    EXPECT_EQ(Cash(), savedCash + 5);
}

// The store put back from an older copy after some runs, or unreadable for them (a folder in its place, which root
// cannot read as a file either): the files hold the later saves, and they load. The run with an unreadable store is the
// real program's, which counts its launch.
TEST_F(LosesNothing, WhenThePreferenceStoreIsOlderThanTheFiles) {
    const VirtualDisplay display;
    const std::filesystem::path store = game.DataFolder() / "preferences.json";
    int64_t cash = savedCash, launches = Setting("Game_ActiveCount").AsInteger();
    struct Case {
        bool isUnreadable;
        int runs;
    };
    for (const auto [isUnreadable, runs] : {Case{false, 1}, {false, 5}, {false, 20}, {true, 1}, {true, 20}}) {
        const std::string older = Files::Read(store);
        if (isUnreadable) std::filesystem::remove(store), std::filesystem::create_directory(store);
        if (isUnreadable && runs == 1) {
            RunningGame running(game.DataFolder());
            ASSERT_TRUE(running.ReadUntil("TInitialize Completed")) << running.log;
            EXPECT_EQ(running.End(SIGTERM), 0) << running.log;
            EXPECT_THAT(running.log, HasSubstr("preferences.json cannot be read"));
            ++launches;
        }
        for (int run = 0; run < runs && !(isUnreadable && runs == 1); ++run) {
            Launch();
            WalletData::Instance()->TryIncreaseWalletBalanceValue("test", CurrencyName::Cash, 1, true);
            GameManager::SaveData();
            game.End();
            ++cash, ++launches;
        }
        std::filesystem::remove(store);
        Files::Write(store, older);

        game.TakeErrors();
        Launch();
        EXPECT_EQ(game.TakeErrors(), "") << isUnreadable << " " << runs;
        EXPECT_EQ(Cash(), cash);
        GameManager::SaveData();
        EXPECT_EQ(Setting("Game_ActiveCount").AsInteger(), ++launches);
        EXPECT_EQ(BothCopies().first, BothCopies().second);
        EXPECT_EQ(Progress(game.ReadSave("GameCoreData")).level.At("Value"), 3);
        game.End();
    }
    EXPECT_FALSE(HasSetAside());
}

// A damaged file whose folder for what is set aside cannot be had: the backup loads, and the real program saves on.
TEST_F(LosesNothing, WhenWhatIsDamagedCannotGoIntoSetAside) {
    const VirtualDisplay display;
    const std::filesystem::path folder = game.DataFolder() / "set-aside",
                                file = game.DataFolder() / "GameCoreData.data";
    const std::function<void()> blocks[] = {
        [&] { Files::Write(folder, ""); },
        // A folder in which even root can make nothing.
        [&] { std::filesystem::create_directory_symlink("/proc/self/fdinfo", folder); },
    };
    for (const auto& block : blocks) {
        std::string damaged = Files::Read(file);
        damaged[damaged.size() / 2] ^= 0x10;
        Files::Write(file, damaged);
        block();
        const int64_t launches = Setting("Game_ActiveCount").AsInteger();
        RunningGame running(game.DataFolder());
        ASSERT_TRUE(running.ReadUntil("TInitialize Completed")) << running.log;
        EXPECT_EQ(running.End(SIGTERM), 0) << running.log;
        EXPECT_THAT(running.log,
                    testing::AllOf(HasSubstr("GameCoreData.data is damaged"), Not(HasSubstr("not saved"))));
        EXPECT_EQ(Setting("Game_ActiveCount").AsInteger(), launches + 1);
        EXPECT_EQ(BothCopies().first, BothCopies().second);

        // What was damaged is kept beside the file.
        size_t kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(game.DataFolder())) {
            kept += entry.path().filename().string().starts_with("set-aside.GameCoreData.data.") &&
                    Files::Read(entry.path()) == damaged;
        }
        EXPECT_EQ(kept, 1);
        std::filesystem::remove(folder);
    }
    game.TakeErrors();
    Launch();
    EXPECT_EQ(game.TakeErrors(), "");
    EXPECT_EQ(Cash(), savedCash);
}

// 40,000 empty level records take 120 KB of text, and would take 20 MB written back whole: more than a load takes.
TEST_F(LosesNothing, WhenAListOfLevelsIsTooLongToSave) {
    Json file = Json::Parse(game.ReadSave("GameCoreData"));
    file["CoreDatas"]["GamePlays"]["GamePlayDatas"]["Test"]["LevelRecorders"].AsArray().resize(40'000,
                                                                                               Json(Json::Members()));
    game.WriteSave("GameCoreData", file.ToText());
    game.RemovePreference("GameCoreData.backup");
    Launch();
    EXPECT_THAT(game.TakeErrors(), Not(HasSubstr("damaged")));
    GameManager::SaveData();
    EXPECT_LT(game.ReadSave("GameCoreData").size(), 16 << 20);
    EXPECT_TRUE(HasSetAside());

    Launch();
    EXPECT_EQ(Cash(), savedCash);
    EXPECT_EQ(Progress(game.ReadSave("GameCoreData")).level.At("Value"), 3);
}

void LosesNothing::FlipBits(size_t stride) {
    const std::filesystem::path folder = game.DataFolder(), file = folder / "GameCoreData.data";
    const std::string sound = Files::Read(file), preferences = Files::Read(folder / "preferences.json"),
                      settings = Files::Read(folder / "SettingData.data");
    const Progress saved(game.ReadSave("GameCoreData"));
    const auto start = std::chrono::steady_clock::now();
    size_t flips = 0, decoded = 0, lost = 0;
    for (size_t bit = stride / 2; bit < sound.size() * 8; bit += stride) {
        std::filesystem::remove_all(folder);
        Files::Write(folder / "preferences.json", preferences);
        Files::Write(folder / "SettingData.data", settings);
        std::string flipped = sound;
        flipped[bit / 8] ^= static_cast<char>(1 << (bit % 8));
        Files::Write(file, flipped);
        ++flips;
        try {
            Json::Parse(Deflate::Decompress(flipped, SIZE_MAX));
            ++decoded;
        } catch (const EngineError&) {
        }

        Launch();
        GameManager::SaveData();
        game.End();
        game.TakeErrors();
        const auto [fromFile, fromBackup] = BothCopies();
        const bool isWhole = Progress(fromFile) == saved && Progress(fromBackup) == saved;
        lost += !isWhole;
        EXPECT_TRUE(isWhole) << "bit " << bit;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << fmt::format("{} flips of {} bits, {} decoded, {} lost cash or level, in {:.0f} s\n", flips,
                             sound.size() * 8, decoded, lost, seconds);
}

// The short form; the whole trial is docs/performance.md's.
TEST_F(LosesNothing, WhenABitOfTheFileFlips) {
    FlipBits(397);
}

TEST_F(LosesNothing, DISABLED_WhenAnyBitOfTheFileFlips) {
    FlipBits(1);
}

}  // namespace
}  // namespace MySystem
