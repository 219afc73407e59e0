#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "framework/core/Prelude.h"

namespace Engine {
class OffScreen;
}

namespace Playtest {

using namespace MySystem;

/// One launch of the game on the virtual clock, and a player's hands on it. What cannot be done throws `EngineError`.
class Session {
public:
    Session(Application::Options options, double framesPerSecond, std::filesystem::path shotsFolder);
    ~Session();

    /// Throws when an exception has been logged, and when the game has quit.
    void Frame();
    void Run(double seconds);
    /// False when that many seconds pass first.
    bool RunUntil(const std::function<bool()>& test, double seconds);
    /// Closes the window, unless the game has quit by itself.
    void Close();
    bool HasQuit() const { return application.IsQuitting(); }

    /// Until the loading screen is gone and the panel of that class is current, open and free.
    void WaitForPanel(std::string_view panelClass);
    /// These two wait for the object to be seen, and a little longer for it to take presses.
    void Click(std::string_view name);
    void Touch(std::string_view name);
    /// Holds the controls, several joined by "+", for that long.
    void Key(std::string_view controls, double seconds = 0);
    /// Moves the locked mouse by that many pixels, right and up, in one frame.
    void Look(Vec2 pixels);
    void SetFocus(bool hasFocus);
    void Shot(const std::string& name);

    /// Sits through a full-screen ad, if one is showing, and closes it.
    void WatchAd();

private:
    Vec2 Aim(std::string_view name);

    std::atomic<int> exceptionsLogged = 0;
    LogSink watch;
    Application application;
    double frameSeconds;
    std::filesystem::path shotsFolder;
    std::unique_ptr<OffScreen> screen;
};

}  // namespace Playtest
