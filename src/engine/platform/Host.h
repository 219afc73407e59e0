#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class Platform { Desktop, Android, IOS };
enum class Orientation { Landscape, Portrait, PortraitUpsideDown, AutoRotation };

/// What the application runs on, and where its files are. A test may describe any host it likes.
struct Host {
    /// This machine, with the content found from where the program lies and the user's own data folder.
    static Host Detect();
    /// The running application's.
    static Host& Current();

    bool IsMobile() const { return platform != Platform::Desktop; }
    /// Hands an http or https address to the browser. Throws `EngineError` for any other, or when that fails.
    void OpenAddress(const std::string& address) const;

    Platform platform = Platform::Desktop;
    bool isEditor = false;
    /// Built for the game's own developers.
    bool isDevelopmentBuild = false;
    /// The log is there to be read as it is written: standard error is a terminal.
    bool isDeveloperConsoleVisible = false;
    std::string applicationId = "com.veltrix.fighter";
    std::string version;
    /// Says nothing about the real machine.
    std::string deviceId = "desktop";
    Orientation screenOrientation = Orientation::Landscape;
    /// How the device is held.
    Orientation deviceOrientation = Orientation::Landscape;
    std::vector<std::string> installedApplications;

    std::filesystem::path dataFolder, contentFolder, bakedFolder;

    // From the command line.
    bool wantsTouchControls = false;
    bool wantsTestMode = false;
    bool wantsGizmos = false;

    /// Without one, an address is only logged.
    std::function<void(const std::string& address)> browser;
};

}  // namespace Engine
