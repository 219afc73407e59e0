#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/platform/Files.h"
#include "framework/core/ADontDestroySingleton.h"
#include "framework/core/IGameManager.h"
#include "framework/safevalue/SafeValue.h"

namespace MySystem {

/// The application root. It starts the services under its object, in hierarchy order, and tells the game when the
/// focus changes and when to save. The settings must come before the plug-ins, which keep records inside them.
class GameManager : public ADontDestroySingleton<GameManager> {
public:
    static void Describe(Type<GameManager>& type);

    static Event<>& OnApplicationFocus_True();
    static Event<>& OnApplicationFocus_False();
    /// Every owner of a save file writes it now.
    static Event<>& OnSaveData();
    /// Lets the folders below the shell reach the root through `GameRoot`.
    static void ConnectRoot();

    /// This application's page in the store.
    static std::string GgGameLink();
    /// Any thread may ask.
    static bool EnableTestMode();
    static bool CalledLoad();
    static void SetCalledLoad(bool value);

    /// Starts the start-up routine, unless that has been done. `IsInitialized` tells when it has finished.
    void Initialize() override;

    /// Does nothing before the start-up has finished, or once the game is quitting. While a save cannot be written,
    /// each later one tries again, and so does a timer of real time.
    static void SaveData();
    /// Why the last save could not be written; nothing once it has been.
    static std::optional<Files::WriteFault> UnsavedFault();
    /// `UnsavedFault` has changed.
    static Event<>& OnUnsavedFaultChanged();
    static void QuitGame();
    /// Does nothing for an empty address.
    static void OpenURL(const std::string& url);

    /// For when the game itself is about to give the focus away: its return then raises no notice and saves nothing.
    /// Any thread may call it.
    static void DisableFocus();
    static void EnableFocus();
    static bool IsEnable_Focus();
    static void SetIsEnable_Focus(bool value) { Instance()->isEnable_Focus = value; }

    // The handing back of unused memory, which only a phone may switch off.
    static void EnableGC();
    static void DisableGC();
    static void CollectGC();

private:
    void LateAwake() override;
    void OnFirstFrame() override { Initialize(); }
    void OnFocus(bool hasFocus) override;
    void OnDestroy() override;

    Task<> TInitialize();
    void StartLoad();
    void ProcessLoad();
    void EndLoad();
    void Application_lowMemory();
    void NoteSaves();
    Task<> TRetrySaves();

    bool enable_SaveGameWhenFocusTrue = true;
    bool enable_SaveGameWhenFocusFalse = true;
    /// Also switched on from the command line.
    SafeBool enableTestMode;

    /// How long after a save that could not be written the game tries again, in seconds of real time; a second at
    /// least.
    float saveRetrySeconds = 10;

    std::atomic<bool> isEnable_Focus = true;
    std::optional<Files::WriteFault> unsavedFault;
    Job retrying;
};

}  // namespace MySystem
