#pragma once

#include <string>

#include "framework/core/Prelude.h"

namespace MySystem {

/// The application root as the folders below the shell see it. The root itself lives in the shell, which connects it
/// here at start-up; until then it reads as not started and not in test mode, and its calls do nothing.
class GameRoot {
public:
    /// What the root answers. Each is a plain function, for the root is found anew at every call.
    struct Calls {
        bool (*exists)() = nullptr;
        bool (*isStarted)() = nullptr;
        bool (*enableTestMode)() = nullptr;
        void (*saveData)() = nullptr;
        void (*disableFocus)() = nullptr;
        void (*openURL)(const std::string& url) = nullptr;
    };
    static void Connect(const Calls& calls);

    static Event<>& OnApplicationFocus_True();
    static Event<>& OnApplicationFocus_False();
    /// Every owner of a save file writes it now.
    static Event<>& OnSaveData();

    static bool Exists();
    /// The root has finished its start-up.
    static bool IsStarted();
    /// Any thread may ask.
    static bool EnableTestMode();
    /// Does nothing before the start-up has finished, or once the game is quitting.
    static void SaveData();
    /// For when the game itself is about to give the focus away: its return then raises no notice and saves nothing.
    static void DisableFocus();
    /// Does nothing for an empty address.
    static void OpenURL(const std::string& url);
};

}  // namespace MySystem
