#include "engine/platform/GlSurface.h"

#include <cstdlib>

#include <SDL.h>

#include "engine/core/EngineError.h"
#include "engine/render/gl/GlName.h"

namespace Engine {
namespace {

/// With no display, SDL falls back on a driver that shows nothing. That is wanted only by someone who asks for it.
bool FellBackOnBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !std::getenv("SDL_VIDEODRIVER");
}

}  // namespace

GlSurface::Video::Video(Kind kind) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // A click that brings the window to the front is meant for what it lands on, too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool started = SDL_VideoInit(kind == Kind::OffScreen ? "offscreen" : nullptr) == 0;
    if (!started || (kind == Kind::OnScreen && FellBackOnBlindDriver())) {
        SDL_VideoQuit();
        SDL_Quit();
        throw EngineError(
            "There is no display: start from an X11 or Wayland desktop, or install xvfb and use xvfb-run");
    }
}

GlSurface::Video::~Video() {
    SDL_VideoQuit();
    SDL_Quit();
}

GlSurface::GlSurface(Kind kind, const std::string& title, PixelSize size)
    : video(kind), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) {
        throw EngineError("OpenGL ES 3 is not available: install libgles2, libegl1 and libgl1-mesa-dri ({})",
                          SDL_GetError());
    }
}

GlSurface::~GlSurface() {
    GlName::ForgetAll();
}

}  // namespace Engine
