/*
 * Drives the game from start-up through level after level. TInitialize waits for the application
 * root, builds the first level and opens the home panel. Creating a level goes through
 * ChooseLevel, CreateGamePlay and CreateLevelAsync, in that order, because each relies on what the
 * one before has written. Later changes to a level pass through Advance, which updates the report,
 * the time scale and the mode together. The mode's win and lose events come back through EndLevel,
 * whose delayed task records and pays a win and switches to the closing screen. The current mode
 * and report are shared through Statics.
 */
#include "shell/flow/MainFlowManager.h"

#include "ads/core/IAAManager.h"
#include "combat/levels/GamePlayVeltrixFighterController.h"
#include "economy/exchange/RewardManager.h"
#include "economy/gamecore/GameCoreManager.h"
#include "elements/audio/BGManager.h"
#include "engine/core/ObjectPool.h"
#include "engine/math/Random.h"
#include "framework/runtime/TimeSpeedManager.h"
#include "services/remote/RemotePrefs.h"
#include "shell/app/GameManager.h"
#include "shell/flow/LevelBookkeeping.h"
#include "shell/menus/UiMenuHome.h"
#include "shell/menus/UiMenuLevelCompleted.h"
#include "shell/menus/UiMenuLevelFailed.h"
#include "shell/settings/SettingData.h"
#include "shell/ui/UiManager.h"

namespace GameFlows::MainFlow {

using namespace GamePlays;
using Change = GamePlayChangeType;
using State = GamePlayReporterState;
using EndState = GamePlayReporterEndState;
using PluginSys::IAASys::IAAManager;
using UiSys::UiManager;
using VeltrixFighter::GamePlayVeltrixFighterController;

namespace {

// Held outside the manager, which lets the static accessors answer without an instance.
struct Statics {
    Ref<IGamePlayController> currentGamePlayController;
    std::unique_ptr<GamePlayReporter> currentLevelReporter;
};

void ResetTimeScale() {
    TimeSpeedManager::Instance()->ResetTimeScale();
}

}  // namespace

void MainFlowManager::Describe(Type<MainFlowManager>& type) {
    type.Field("mainASR", &MainFlowManager::mainASR)
        .Field("playASR", &MainFlowManager::playASR)
        .Field("endingSeconds", &MainFlowManager::endingSeconds)
        .Field("winCash", &MainFlowManager::winCash)
        .Field("newLevelCash", &MainFlowManager::newLevelCash)
        .Field("lowestBonus", &MainFlowManager::lowestBonus)
        .Field("highestBonus", &MainFlowManager::highestBonus);
}

Ref<IGamePlayController> MainFlowManager::DefaultGamePlayController() {
    return GamePlayVeltrixFighterController::Instance();
}
Ref<IGamePlayController> MainFlowManager::CurrentGamePlayController() {
    return AppLocal<Statics>().currentGamePlayController;
}
Ref<GamePlayReporter> MainFlowManager::CurrentLevelReporter() {
    return AppLocal<Statics>().currentLevelReporter.get();
}

Task<> MainFlowManager::TInitialize() {
    GameManager::Instance()->Initialize();
    co_await Until([] { return GameManager::Instance()->IsInitialized(); });

    GameCoreSys::GameCoreManager::Instance()->Initialize();
    UiManager::Instance()->Initialize();
    GameManager::SaveData();
    co_await NextFrame();

    // Two indices of -1 continue at the furthest level on record. isInitialized follows whether or
    // not a level came of it, and the loading screen, which waits for that flag, can then close.
    co_await CreateLevelSafety(DefaultGamePlayController(), -1, -1, true);
    isInitialized = true;
    UiManager::Instance()->OpenPanel<Ui::UiMenuHome>();
    // The one line that says the game is ready to play.
    Log::Info("MainFlowManager - TInitialize Completed");
}

void MainFlowManager::LoadSceneCompleted() {
    IAAManager::Instance()->Banner_ShowImmediately();
    // With a game_ActiveCount of 0 or 1 the app-open ad is left out, whatever the remote setting
    // says.
    if (SettingSys::SettingData::Instance()->game_ActiveCount > 1 &&
        RemoteSys::RemotePrefs::AdsAllow_AppOpen_OpenGame()) {
        IAAManager::Instance()->AppOpen_ShowImmediately();
    }
}

Ref<IGamePlayController> MainFlowManager::OrDefault(Ref<IGamePlayController> mode, bool fallbackDefault) {
    return mode || !fallbackDefault ? mode : DefaultGamePlayController();
}

Ref<IGamePlayController> MainFlowManager::FindGamePlay(std::type_index type) {
    Ref<IGamePlayController> mode;
    GamePlayManager::Instance()->TryGetGamePlayController(type, mode);
    return mode;
}

bool MainFlowManager::CreateGamePlay(Ref<IGamePlayController> gamePlayController, bool fallbackDefault) {
    const Ref<IGamePlayController> mode = OrDefault(gamePlayController, fallbackDefault);
    // The same mode only has its level cleared away, while a different one is also dropped as
    // current, with its handlers and report.
    if (const Ref<IGamePlayController> old = CurrentGamePlayController())
        old == mode ? RemoveLevel() : RemoveGamePlay();

    AppLocal<Statics>().currentGamePlayController = mode;
    if (mode) {
        mode->OnLoseEvent().Add(this, &MainFlowManager::LoseLevel);
        mode->OnWinEvent().Add(this, &MainFlowManager::WinLevel);
    }
    // Must follow the change of mode, as the report copies its mode and indices from the current
    // one.
    CreateLevelReporter();
    return true;
}

bool MainFlowManager::CreateGamePlay(std::type_index type, bool fallbackDefault) {
    const Ref<IGamePlayController> mode = FindGamePlay(type);
    // An unknown type gives null, which the other overload turns into the default mode when the
    // fallback is allowed.
    return (mode || fallbackDefault) && CreateGamePlay(mode, fallbackDefault);
}

void MainFlowManager::RemoveGamePlay() {
    // The level goes first, while the mode and the report are still there to take the Remove step.
    RemoveLevel();
    if (const auto mode = std::exchange(AppLocal<Statics>().currentGamePlayController, nullptr)) {
        mode->OnLoseEvent().Remove(this);
        mode->OnWinEvent().Remove(this);
    }
    RemoveLevelReporter();
}

void MainFlowManager::CreateLevelReporter() {
    RemoveLevelReporter();
    auto& reporter = AppLocal<Statics>().currentLevelReporter = AppLocal<PlainPool<GamePlayReporter>>().Get();
    // The pool can hand back a used report, so its old values are cleared before the new ones go
    // in.
    reporter->Reset();
    reporter->gamePlayController = OrDefault(CurrentGamePlayController(), true);
    if (const Ref<AGamePlayData> data = GetCurrentGamePlayData(false)) {
        reporter->currentLevelIndex = data->currentLevelIndex;
        reporter->highestLevelIndex = data->highestLevelIndex;
        reporter->currentVirtualLevelIndex = data->currentVirtualLevelIndex;
        reporter->highestVirtualLevelIndex = data->highestVirtualLevelIndex;
    }
}

void MainFlowManager::RemoveLevelReporter() {
    auto& reporter = AppLocal<Statics>().currentLevelReporter;
    if (!reporter) return;
    reporter->Dispose();
    AppLocal<PlainPool<GamePlayReporter>>().Release(std::move(reporter));
}

void MainFlowManager::BeginCreation() {
    hasFailedToCreateLevel = false;
    // The Create is counted before the result is known; a failure then adds a Remove through
    // EndCreation.
    if (const auto reporter = CurrentLevelReporter()) ChangeGamePlayType(*reporter, Change::Create);
    ResetTimeScale();
}

bool MainFlowManager::EndCreation(bool isCreated) {
    hasFailedToCreateLevel = !isCreated;
    if (isCreated) {
        // Reads the report without a check, so CreateGamePlay must have run first.
        CurrentLevelReporter()->levelReporterState = State::Ready;
    } else {
        RemoveLevel();
    }
    BGM_Main();
    return isCreated;
}

bool MainFlowManager::CreateLevel(int levelIndex) {
    BeginCreation();
    const Ref<IGamePlayController> mode = CurrentGamePlayController();
    return EndCreation(mode && mode->CreateLevel(levelIndex));
}

Task<bool> MainFlowManager::CreateLevelAsync(int levelIndex) {
    BeginCreation();
    bool isCreated = false;
    if (const Ref<IGamePlayController> mode = CurrentGamePlayController())
        isCreated = co_await mode->CreateLevelAsync(levelIndex);
    co_return EndCreation(isCreated);
}

Task<bool> MainFlowManager::CreateLevelSafety(Ref<IGamePlayController> gamePlayController, int levelIndex,
                                              int virtualLevelIndex, bool fallbackDefault) {
    const Ref<IGamePlayController> mode = OrDefault(gamePlayController, fallbackDefault);
    const std::optional<int> chosen = ChooseLevel(mode, levelIndex, virtualLevelIndex);
    // Leaves before anything is torn down, so the present level stays when no other can be chosen.
    if (!chosen) co_return false;
    CreateGamePlay(mode, fallbackDefault);
    co_return co_await CreateLevelAsync(*chosen);
}

// Tears down and rebuilds as part of the panel switch. The result says nothing about the level
// itself, whose creation runs on as a task and reports a failure through hasFailedToCreateLevel.
bool MainFlowManager::SwitchToMenuHome_CreateLevel(Ref<IGamePlayController> gamePlayController, int levelIndex,
                                                   int virtualLevelIndex, bool fallbackDefault) {
    const Ref<IGamePlayController> mode = OrDefault(gamePlayController, fallbackDefault);
    const std::optional<int> chosen = ChooseLevel(mode, levelIndex, virtualLevelIndex);
    return chosen && UiManager::Instance()->SwitchPanel<Ui::UiMenuHome>(
                         [self = Ref<MainFlowManager>(this), mode, chosen, fallbackDefault] {
                             self->CreateGamePlay(mode, fallbackDefault);
                             self->Start(self->CreateLevelAsync(*chosen));
                         });
}

bool MainFlowManager::SwitchToMenuHome_CreateLevel(int levelIndex, int virtualLevelIndex, bool fallbackDefault) {
    Ref<IGamePlayController>& current = AppLocal<Statics>().currentGamePlayController;
    current = OrDefault(current, fallbackDefault);
    return SwitchToMenuHome_CreateLevel(current, levelIndex, virtualLevelIndex, true);
}

bool MainFlowManager::CanStartLevel() const {
    return CurrentGamePlayController() && CurrentGamePlayController()->CanStartLevel();
}

void MainFlowManager::Advance(Change change, State state, void (IGamePlayBehaviour::*step)()) {
    if (const auto reporter = CurrentLevelReporter()) {
        // The report is updated before the mode takes its step, so the progress booked for a
        // Remove is read while the level is still there.
        ChangeGamePlayType(*reporter, change);
        reporter->levelReporterState = state;
    }
    if (change == Change::Pause || change == Change::Resume) {
        // Pause passes true and Resume false; any other change resets the time scale, so a level
        // replayed from a pause does not stay frozen.
        TimeSpeedManager::Instance()->PauseTimeScale(change == Change::Pause);
    } else {
        ResetTimeScale();
    }
    // EndLevel passes a null step, for which the mode is not called.
    if (const auto mode = CurrentGamePlayController(); mode && step) ((*mode).*step)();
}

void MainFlowManager::RemoveLevel() {
    // An ending still waiting would otherwise wake up to a report that has been removed or belongs
    // to the next level.
    rxEndingLevel.Cancel();
    Advance(Change::Remove, State::None, &IGamePlayBehaviour::RemoveLevel);
}

void MainFlowManager::StartLevel() {
    Advance(Change::Start, State::Playing, &IGamePlayBehaviour::StartLevel);
    BGM_Play();
}

void MainFlowManager::PauseLevel() {
    if (!IsLevelOver()) Advance(Change::Pause, State::Pausing, &IGamePlayBehaviour::PauseLevel);
}

void MainFlowManager::ResumeLevel() {
    // A level can end in the very frame in which it is paused.
    if (!IsLevelOver()) Advance(Change::Resume, State::Playing, &IGamePlayBehaviour::ResumeLevel);
}

void MainFlowManager::ReplayLevel() {
    // There is no IsLevelOver check here, nor in ReviveLevel, so a level that has ended can be set
    // playing again.
    Advance(Change::Replay, State::Playing, &IGamePlayBehaviour::ReplayLevel);
}
void MainFlowManager::BreakLevel() {
    Advance(Change::Break, State::None, &IGamePlayBehaviour::BreakLevel);
}
void MainFlowManager::ReviveLevel() {
    Advance(Change::Revive, State::Playing, &IGamePlayBehaviour::ReviveLevel);
}
void MainFlowManager::WinLevel() {
    EndLevel(Change::Win, EndState::Win);
}
void MainFlowManager::LoseLevel() {
    EndLevel(Change::Lose, EndState::Lose);
}

bool MainFlowManager::IsLevelOver() {
    return CurrentLevelReporter() && CurrentLevelReporter()->IsOver();
}

void MainFlowManager::EndLevel(Change change, EndState endState) {
    // The first outcome stands: a loss that follows a win, while the level counts as over, is
    // dropped.
    if (IsLevelOver()) return;
    Advance(change, State::Ending, nullptr);
    CurrentLevelReporter()->levelReporterEndState = endState;
    rxEndingLevel.Cancel();
    rxEndingLevel = Start(TEndLevel(endState));
}

Task<> MainFlowManager::TEndLevel(EndState endState) {
    // Real time is used, so the wait before the closing screen is as long at any time scale.
    co_await Delay(endingSeconds, Clock::Unscaled);
    // In the middle of another switch, the one to the end-of-level screen would be refused.
    co_await Until([] { return UiManager::Instance()->IsFree(); });
    CurrentLevelReporter()->levelReporterState = State::Ended;
    endState == EndState::Win ? RxWinLevel() : RxLoseLevel();
}

void MainFlowManager::RxWinLevel() {
    GamePlayReporter& reporter = *CurrentLevelReporter();
    const Ref<AGamePlayData> data = GetCurrentGamePlayData(false);
    if (data) RecordWin(*data);

    constexpr auto cash = GameCoreSys::GameFoundation::CurrencyName::Cash;
    reporter.rewardInfoPack->AddRewardInfo({cash, winCash});
    // The extra cash hangs on the mode and its completed flag: while levels remain, a win pays
    // winCash + newLevelCash, and afterwards winCash alone.
    if (data && !data->isCompletedLevels && reporter.gamePlayController.As<GamePlayVeltrixFighterController>()) {
        reporter.rewardInfoPack->AddRewardInfo({cash, newLevelCash});
    }
    // Drawn for the report alone and not added to the pack that is paid below.
    reporter.bonus = DrawBonus();
    // Paid with the win and saved at once, so that a game that ends on the screens to come loses neither the level nor
    // its cash. Those screens only show what has been paid.
    GameCoreSys::GameFoundation::RewardManager::Instance()->Reward(*reporter.rewardInfoPack, true);
    GameManager::SaveData();

    if (const auto menu = UiManager::Instance()->GetPanel<Ui::UiMenuLevelCompleted>()) {
        // Setup comes after the payment and before the switch that brings the panel up.
        menu->Setup();
        UiManager::Instance()->SwitchPanel(menu, ResetTimeScale);
    }
}

int MainFlowManager::DrawBonus() const {
    // The upper end is left out of the draw, hence the + 1: for 2 and 5 the call is Range(2, 6),
    // giving 2 to 5.
    return Random::Range(lowestBonus, highestBonus + 1);
}

// A loss pays nothing and moves no index; only the failure panel is prepared and shown.
void MainFlowManager::RxLoseLevel() {
    if (const auto menu = UiManager::Instance()->GetPanel<Ui::UiMenuLevelFailed>()) {
        menu->Setup();
        UiManager::Instance()->SwitchPanel(menu, ResetTimeScale);
    }
}

void MainFlowManager::BGM_Main() {
    GameElementSys::BGSys::BGManager::Instance()->Audio_Cross(mainASR);
}
void MainFlowManager::BGM_Play() {
    GameElementSys::BGSys::BGManager::Instance()->Audio_Cross(playASR);
}

}  // namespace GameFlows::MainFlow
