/*
 * Joins the SDL window to the application: events come in before a frame and the picture goes out
 * after it. `PumpEvents` empties the queue and then measures the window, so that the frame is laid
 * out on its present size. `Present` first carries out what was asked of `Screen`, `Cursor` and
 * `Haptics`, then draws, swaps and waits. The window remembers the full-screen and cursor states
 * it last asked SDL for, and calls SDL again only when the wish differs.
 */
#include "engine/platform/Window.h"

#include <thread>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Haptics.h"

namespace Engine {
namespace {

// Reaches the controllers that `Handle` has opened; for the others SDL finds no controller and
// they are skipped. A strength of 0.5 becomes 32767, and 0.25 seconds become 250 milliseconds.
void Rumble(Haptics::Pulse pulse) {
    const auto strength = Uint16(Clamp01(pulse.strength) * 0xffff);
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device))) {
            SDL_GameControllerRumble(gamepad, strength, strength, Uint32(std::max(pulse.seconds, 0.0f) * 1000));
        }
    }
}

bool IsFullScreenKey(const SDL_Keysym& key) {
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
}

}  // namespace

Window::Window(const std::string& title) : surface(GlSurface::Kind::OnScreen, title, Screen::Size()) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Playing without gamepads: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(surface.Handle(), 320, 180);
    SDL_StopTextInput();
    SDL_GL_SetSwapInterval(1);
    // Comes before the measuring, so that a full screen asked for earlier already counts in the
    // first size.
    ApplyRequests();
    MeasureScreen();
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Once the queue is empty, so that many resize events cost one measurement. The events
    // themselves were translated with the sizes measured before.
    MeasureScreen();
}

void Window::Handle(const SDL_Event& event) {
    Application& application = Application::Current();
    switch (event.type) {
        case SDL_QUIT: return application.Close();
        case SDL_APP_LOWMEMORY: return application.lowMemory.Raise();
        // Here `which` is a device index, but on removal it is an instance id, so the two cases
        // look the gamepad up differently.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            break;
        case SDL_KEYDOWN:
            // Other keys go on to the input system below, while the full-screen keys return and
            // stay hidden from it.
            if (!IsFullScreenKey(event.key.keysym)) break;
            // Repeats are ignored, or holding the key would flip the mode over and over. This
            // changes only the wish, which `ApplyRequests` carries out at the next `Present`.
            if (!event.key.repeat) Screen::SetFullScreen(!Screen::IsFullScreen());
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: application.SetFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: application.SetFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: application.SetPaused(true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: application.SetPaused(false); break;
                default: break;
            }
            break;
        default: break;
    }
    TranslateSdlEvent(event, sizeInPoints, Screen::Size());
}

// Takes both sizes because on a dense display they differ: a window 1280 points wide may be 2560
// pixels wide. `Screen` works in pixels, SDL's mouse events in points.
void Window::MeasureScreen() {
    PixelSize pixels;
    SDL_GL_GetDrawableSize(surface.Handle(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(surface.Handle(), &sizeInPoints.x, &sizeInPoints.y);
    Screen::SetSize(pixels);
}

void Window::Present() {
    ApplyRequests();
    // A minimised window is neither drawn nor swapped, so the swap cannot hold the loop back;
    // `KeepPace` still does when there is a target rate.
    if (!(SDL_GetWindowFlags(surface.Handle()) & SDL_WINDOW_MINIMIZED)) {
        screen.Resize(Screen::Size());
        renderer.Draw(screen);
        SDL_GL_SwapWindow(surface.Handle());
    }
    KeepPace();
}

void Window::ApplyRequests() {
    if (isFullScreen != Screen::IsFullScreen()) {
        isFullScreen = !isFullScreen;
        SDL_SetWindowFullscreen(surface.Handle(), isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    // Losing the focus frees the cursor though the game's wish stands, and gaining it locks the
    // cursor again.
    if (isCursorLocked != (Cursor::IsLocked() && Application::Current().HasFocus())) {
        isCursorLocked = !isCursorLocked;
        SDL_SetRelativeMouseMode(SDL_bool(isCursorLocked));
    }
    if (const auto pulse = Haptics::TakePulse()) Rumble(*pulse);
}

void Window::KeepPace() {
    if (Screen::TargetFrameRate() <= 0) return;
    // A little short, so that on a display of the same rate it is the display that sets the beat.
    const std::chrono::microseconds period(990'000 / Screen::TargetFrameRate());
    // At 60 frames a second the period is 16500 microseconds. After a late frame the count starts
    // afresh from now, instead of rushing the next frames to catch up.
    frameDue = std::max(frameDue + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(frameDue);
}

bool Window::DrawsInSoftware() const {
    return renderer.DrawsInSoftware();
}

}  // namespace Engine
