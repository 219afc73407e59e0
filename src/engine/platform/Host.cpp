/*
 * Describes the machine from its environment and the program's own place, once for the whole
 * process, and passes web addresses on to the desktop.
 */
#include "engine/platform/Host.h"

#include <algorithm>
#include <cstdlib>

#include <SDL_error.h>
#include <SDL_misc.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {

std::filesystem::path UserDataFolder() {
    const char *data = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME=/home/a the result is
    // /home/a/.local/share; without HOME it is relative to the current folder.
    return data && *data ? data : std::filesystem::path(home ? home : ".") / ".local/share";
}

}  // namespace

Host Host::Detect() {
    // Resolved through the link to the real program, so the folders below do not depend on the
    // current folder.
    const std::filesystem::path programs = std::filesystem::canonical("/proc/self/exe").parent_path();
    Host host;
    host.version = PROJECT_VERSION;
    host.isDevelopmentBuild = DEVELOPMENT_BUILD;
    host.isDeveloperConsoleVisible = isatty(STDERR_FILENO) == 1;
    host.dataFolder = UserDataFolder() / "veltrix-fighter";
    host.contentFolder = (programs / CONTENT_FROM_PROGRAMS).lexically_normal();
    host.bakedFolder = programs.parent_path() / "baked";
    host.browser = [](const std::string& address) {
        // SDL starts the desktop's opener directly, with the address as its one argument.
        if (SDL_OpenURL(address.c_str()) != 0) throw EngineError("Cannot open {}: {}", address, SDL_GetError());
    };
    return host;
}

Host& Host::Current() {
    // Detected at the first call; later changes through the reference are seen by every caller.
    static Host host = Detect();
    return host;
}

void Host::OpenAddress(const std::string& address) const {
    const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
    // `unsigned char` matters: as negative values, the bytes of UTF-8 letters would count as below
    // the space and be refused.
    if (!isWeb || std::ranges::any_of(address, [](unsigned char c) { return c <= ' '; })) {
        throw EngineError("\"{}\" is not an http or https address", address);
    }
    Log::Info("Opening {}", address);
    if (browser) browser(address);
}

}  // namespace Engine
