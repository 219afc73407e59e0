/*
 * Gives the fuzz targets a fresh data folder and a full launch to run on it. LiveThroughALaunch
 * starts the managers on whatever the target wrote, plays and wins a level, and reads the saves
 * back. Damage may be reported while the records load, but once loading is over a logged exception
 * becomes an EngineError. The process shares one data folder, which FreshOptions must clear before
 * each input is written.
 */
#include "Fuzz.h"

#include <unistd.h>

#include "app/GameTypes.h"
#include "combat/levels/GamePlayVeltrixFighterController.h"
#include "economy/gamecore/GameCoreManager.h"
#include "economy/wallet/WalletData.h"
#include "engine/platform/Network.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Localization.h"
#include "shell/app/GameManager.h"
#include "shell/flow/LevelBookkeeping.h"
#include "shell/settings/SettingManager.h"

namespace Fuzz {

namespace {

using namespace GameCoreSys;
using namespace GameCoreSys::GameFoundation;
using GamePlays::VeltrixFighter::GamePlayVeltrixFighterController;

// The process id in the name keeps parallel fuzzing processes out of each other's folders.
struct DataFolder {
    ~DataFolder() { remove_all(path); }
    std::filesystem::path path = std::filesystem::temp_directory_path() / fmt::format("veltrix-fuzz-{}", getpid());
};

/// The two scenes without what is only seen or heard, which would take most of the time.
void CreateManagers() {
    // The template text is assembled once per process, but it is provided again for each launch.
    static const std::string managers = [] {
        Json json, &children = json["children"];
        children["Application"] = Assets::Document("scenes/loader")->At("children").At("Application");
        children["Application"]["children"].AsObject().Remove("House ads");
        children["Game core"]["template"] = "game_core";
        children["Level game"]["GamePlayVeltrixFighterController"]["totalLevel"] = 10;
        return json.ToText();
    }();
    Assets::Provide("templates/managers", managers);
    Instantiate("managers");
}

void WinALevel() {
    using namespace GameFlows::MainFlow;
    using Change = GamePlays::GamePlayChangeType;
    const auto mode = GamePlayVeltrixFighterController::Instance();
    if (!ChooseLevel(mode, -1, -1)) throw EngineError("no level can be played");
    GamePlays::GamePlayReporter reporter;
    reporter.gamePlayController = mode;
    // Losing and reviving before the win takes the records through those changes as well.
    for (const Change change : {Change::Create, Change::Start, Change::Lose, Change::Revive, Change::Win})
        ChangeGamePlayType(reporter, change);
    RecordWin(*mode->Data());

    WalletData::Instance()->TryIncreaseWalletBalanceValue("fuzz", CurrencyName::Cash, 100, true);
    // The starting balance comes from the fuzzed save, so only the 100 just added can be demanded.
    // A loaded balance of -50 that was kept as it is would end at 50 and fail.
    if (WalletData::Instance()->GetBalance(CurrencyName::Cash) < 100) throw EngineError("the winnings are lost");
}

}  // namespace

Application::Options FreshOptions() {
    static const DataFolder folder;
    remove_all(folder.path);
    // A fixed start time lets a replayed input meet the same date.
    Application::Options options{.virtualStart = DateTime::FromCalendar({2026, 1, 1, 12})};
    options.host.dataFolder = folder.path;
    return options;
}

void LiveThroughALaunch(const Application::Options& options) {
    Application application(options);
    const auto run = [&](int seconds) {
        // Four frames of 0.25 make one second, so run(3) takes 12 frames.
        for (int i = 0; i < 4 * seconds; ++i) application.RunFrame(0.25);
    };
    Network::Current().isReachable = [] { return true; };
    Localization::Translate("Play");
    CreateManagers();
    run(3);
    GameCoreManager::Instance()->Initialize();

    // Until here an exception may be logged for what is damaged. From now on the records must be sound.
    std::string exceptions;
    // Exceptions are collected here and thrown at the end, so the whole sequence runs before they
    // are reported.
    const LogSink sink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Exception) exceptions += text;
    });
    WinALevel();
    SettingSys::SettingManager::GetRetentionTicks();
    application.SetFocus(false);
    application.SetFocus(true);
    run(1);
    if (!SettingSys::SettingManager::Instance()->LoadData() || !GameCoreManager::Instance()->LoadData())
        throw EngineError("the save cannot be read");
    if (!exceptions.empty()) throw EngineError("{}", exceptions);
}

}  // namespace Fuzz

// libFuzzer calls this once before the first input, so the types are registered a single time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MySystem::RegisterGameTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes are not null-terminated and belong to libFuzzer, so the view is valid only during
    // this call.
    Fuzz::TryInput({reinterpret_cast<const char*>(data), size});
    return 0;
}
