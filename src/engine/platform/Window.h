#pragma once

#include <chrono>

#include "engine/platform/GlSurface.h"
#include "engine/render/Renderer.h"

union SDL_Event;

namespace Engine {

/// The running application's window, and the gamepads. It follows `Screen`, `Cursor` and `Haptics`.
class Window {
public:
    /// Opens at `Screen::Size()`. Throws as `GlSurface` does.
    explicit Window(const std::string& title);

    /// Before each frame: hands what has happened to the application and to the input system.
    void PumpEvents();
    /// After each frame: draws it, and waits for the display and for the target frame rate.
    void Present();

    /// True when the processor does the drawing, for want of a graphics card.
    bool DrawsInSoftware() const;

private:
    void Handle(const SDL_Event& event);
    void MeasureScreen();
    void ApplyRequests();
    void KeepPace();

    GlSurface surface;
    Renderer renderer;
    Framebuffer screen{Framebuffer::Kind::Window};
    PixelSize sizeInPoints{1};
    bool isFullScreen = false;
    bool isCursorLocked = false;
    std::chrono::steady_clock::time_point frameDue;
};

}  // namespace Engine
