/*
 * Brings the application up, then spreads word of focus changes and saves. Initialize starts one
 * routine that waits a second, gives two engine steps a limited time, initialises the child
 * services and only then sets isInitialized, before which OnFocus and SaveData do nothing.
 * SaveData raises the save event and then reads the outcome through NoteSaves, which tells
 * listeners of a change and keeps a retry timer going while a write fails. Lower folders reach the
 * root through the table set in ConnectRoot.
 */
#include "shell/app/GameManager.h"

#include "engine/Application.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Preferences.h"
#include "framework/core/ExtString.h"
#include "framework/core/GameRoot.h"
#include "framework/core/PlatformUtilities.h"
#include "framework/core/StoreSettings.h"
#include "framework/data/UnsavedFiles.h"

namespace MySystem {

namespace {

struct Statics {
    bool calledLoad = false;
    Event<> onUnsavedFaultChanged;
};

enum class StepStatus { Running, Completed, Faulted };

/// Gives a start-up step three seconds. Its failure is logged, and never reaches the caller.
Task<StepStatus> TAwaitStep(auto step) {
    const double deadline = Time::Unscaled() + 3;
    // Polls until the step is done or time is up; a step that takes longer is reported as Running,
    // and start-up goes on without its result.
    co_await Until([&] { return step.IsDone() || Time::Unscaled() >= deadline; });
    if (!step.IsDone()) co_return StepStatus::Running;
    // Result throws again what the step threw, and Guarded turns that into false.
    co_return Guarded([&] { step.Result(); }) ? StepStatus::Completed : StepStatus::Faulted;
}

Task<> TOpenPreferences() {
    // The first use of the preference store reads its file.
    Preferences::Flush();
    co_return;
}

Task<> TInitEngineServices() {
    const StepStatus status = co_await TAwaitStep(TOpenPreferences());
    Log::Info("Engine services initialisation:\nPreference store\n{}", EnumName(status));
}

Task<> TInitAssetAddress() {
    const std::string key = "settings/project";
    const StepStatus status = co_await TAwaitStep(Assets::LoadAsync<ProjectSettings>(key));
    Log::Info("Asset loading: {}\n{}", key, ExtString::ToText(status != StepStatus::Running));
}

bool IsOnPhone() {
    return Host::Current().IsMobile() && !PlatformUtilities::IsPlatform_Editor();
}

}  // namespace

void GameManager::Describe(Type<GameManager>& type) {
    type.Field("enable_SaveGameWhenFocusTrue", &GameManager::enable_SaveGameWhenFocusTrue)
        .Field("enable_SaveGameWhenFocusFalse", &GameManager::enable_SaveGameWhenFocusFalse)
        .Field("enableTestMode", &GameManager::enableTestMode)
        .Field("saveRetrySeconds", &GameManager::saveRetrySeconds);
}

Event<>& GameManager::OnApplicationFocus_True() {
    return GameRoot::OnApplicationFocus_True();
}

Event<>& GameManager::OnApplicationFocus_False() {
    return GameRoot::OnApplicationFocus_False();
}

Event<>& GameManager::OnSaveData() {
    return GameRoot::OnSaveData();
}

void GameManager::ConnectRoot() {
    GameRoot::Connect({.exists = [] { return bool(Instance()); },
                       .isStarted = [] { return Instance() && Instance()->IsInitialized(); },
                       .enableTestMode = &EnableTestMode,
                       .saveData = &SaveData,
                       .disableFocus = &DisableFocus,
                       .openURL = &OpenURL});
}

std::string GameManager::GgGameLink() {
    return StoreSettings::PageOf(Host::Current().applicationId);
}

bool GameManager::EnableTestMode() {
    return Instance() && Instance()->enableTestMode;
}

bool GameManager::CalledLoad() {
    return AppLocal<Statics>().calledLoad;
}

void GameManager::SetCalledLoad(bool value) {
    AppLocal<Statics>().calledLoad = value;
}

void GameManager::LateAwake() {
    // The flag lives outside the manager, so one left set by an earlier manager would make
    // Initialize return at once.
    SetCalledLoad(false);
    if (Host::Current().wantsTestMode) enableTestMode = true;
}

void GameManager::OnDestroy() {
    ADontDestroySingleton::OnDestroy();
    // An instance that is still there means that a duplicate is going, and the handlers of the
    // surviving manager must stay.
    if (Instance()) return;
    OnApplicationFocus_True().Clear();
    OnApplicationFocus_False().Clear();
}

void GameManager::Initialize() {
    if (CalledLoad()) return;
    // Set before the routine starts, since both the first frame and the main flow call Initialize
    // and the start-up must run once.
    SetCalledLoad(true);
    Start(TInitialize());
}

Task<> GameManager::TInitialize() {
    Log::Info("GameManager - TInitialize Start");
    co_await Delay(1, Clock::Unscaled);
    co_await All(TInitEngineServices(), TInitAssetAddress());
    StartLoad();
    ProcessLoad();
    EndLoad();
    Log::Info("GameManager - TInitialize End");
}

void GameManager::StartLoad() {
    Log::Info("GameManager - StartLoad");
}

void GameManager::ProcessLoad() {
    Log::Info("GameManager - ProcessLoad");
    InitializeChildren<IGameManager>(*this);
}

void GameManager::EndLoad() {
    Log::Info("GameManager - EndLoad");
    Application::Current().lowMemory.Add(this, &GameManager::Application_lowMemory);
    isEnable_Focus = true;
    // Comes last, because the main flow and the loading screen wait for it, and OnFocus and
    // SaveData open with it.
    isInitialized = true;
}

void GameManager::Application_lowMemory() {
    Log::Warning("Application_lowMemory");
}

void GameManager::OnFocus(bool hasFocus) {
    if (!isInitialized || isQuitting) return;
    // After OpenURL has cleared the flag, the loss of focus still raises its event and can save;
    // the return finds false, sets the flag again and stops here. The order of the test matters,
    // since a loss of focus must not touch the flag.
    if (hasFocus && !isEnable_Focus.exchange(true)) {
        Log::Info("OnApplicationFocus: EnableFocus");
        return;
    }
    Log::Info("OnApplicationFocus: {}", ExtString::ToText(hasFocus));
    // A handler that throws is caught here, so the save below still takes place.
    Guarded([&] { (hasFocus ? OnApplicationFocus_True() : OnApplicationFocus_False()).RaiseUnguarded(); });
    if (hasFocus ? enable_SaveGameWhenFocusTrue : enable_SaveGameWhenFocusFalse) SaveData();
}

void GameManager::SaveData() {
    const Ref<GameManager> instance = Instance();
    if (!instance || !instance->isInitialized || instance->isQuitting) return;
    OnSaveData().Raise();
    instance->NoteSaves();
}

std::optional<Files::WriteFault> GameManager::UnsavedFault() {
    const Ref<GameManager> instance = Instance();
    return instance ? instance->unsavedFault : std::nullopt;
}

Event<>& GameManager::OnUnsavedFaultChanged() {
    return AppLocal<Statics>().onUnsavedFaultChanged;
}

void GameManager::NoteSaves() {
    const std::optional<Files::WriteFault> fault = UnsavedFiles::Fault();
    // The retry routine calls SaveData and so comes back here; the running check keeps it from
    // starting a second one.
    if (fault && !retrying.IsRunning()) retrying = Start(TRetrySaves());
    if (fault == unsavedFault) return;
    if (fault) {
        Log::Warning("Progress cannot be saved ({}); the game tries again", EnumName(*fault));
    } else {
        Log::Info("Progress is saved again");
    }
    // Stored before the event, so that a listener asking UnsavedFault gets the new value.
    unsavedFault = fault;
    OnUnsavedFaultChanged().Raise();
}

Task<> GameManager::TRetrySaves() {
    while (UnsavedFiles::Fault()) {
        // The floor of one second keeps a setting of 0 from saving again without a pause.
        co_await Delay(std::max(saveRetrySeconds, 1.0f), Clock::Unscaled);
        SaveData();
    }
}

void GameManager::QuitGame() {
    if (Instance()->isQuitting) return;
    SaveData();
    // Set after the save, as SaveData refuses to run once isQuitting is true.
    Instance()->isQuitting = true;
    if (!PlatformUtilities::IsPlatform_Editor()) Application::Current().Quit();
}

void GameManager::OpenURL(const std::string& url) {
    if (url.empty()) return;
    DisableFocus();
    Guarded<EngineError>([&] { Host::Current().OpenAddress(url); });
}

void GameManager::DisableFocus() {
    Log::Info("IsEnalbleFocus: false");
    SetIsEnable_Focus(false);
}

void GameManager::EnableFocus() {
    Log::Info("IsEnalbleFocus: true");
    SetIsEnable_Focus(true);
}

bool GameManager::IsEnable_Focus() {
    return Instance() && Instance()->isEnable_Focus;
}

void GameManager::EnableGC() {
    if (IsOnPhone()) Memory::SetTrimsAutomatically(true);
}

void GameManager::DisableGC() {
    if (IsOnPhone()) Memory::SetTrimsAutomatically(false);
}

void GameManager::CollectGC() {
    // On a phone, memory is trimmed here only while automatic trimming is on, so DisableGC also
    // holds off these calls; elsewhere each call trims.
    if (!IsOnPhone() || Memory::TrimsAutomatically()) Memory::Trim();
}

}  // namespace MySystem
