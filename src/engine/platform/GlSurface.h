#pragma once

#include <memory>
#include <string>

#include "engine/platform/Screen.h"

struct SDL_Window;

namespace Engine {

/// A window of the system, or an unseen stand-in for one, with its OpenGL ES 3 context current. One at a time.
class GlSurface {
public:
    enum class Kind { OnScreen, OffScreen };

    /// Throws an `EngineError` of one line, which says what to install, when there is no display or no context.
    GlSurface(Kind kind, const std::string& title, PixelSize size);
    ~GlSurface();

    SDL_Window* Handle() const { return window.get(); }

private:
    /// The library's video system, for as long as this lives.
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace Engine
