/*
 * Turns one SDL event at a time into reports to Input, naming each control by a path such as
 * "<Gamepad>/leftStick". Keys and buttons go through a lookup from SDL's code to a path, and a
 * code without a path ends as an empty string that reports nothing. Sticks, triggers and direction
 * pad are instead polled from the pad whenever one of its events arrives. Nothing is remembered
 * here between events.
 */
#include "engine/input/SdlInput.h"

#include <algorithm>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/InputControl.h"

namespace Engine {
namespace {

/// A worn stick rests this far off centre.
constexpr float stickDeadZone = 0.18f;

// The lookups below return an empty path for a key or button that has no control, and the event is
// dropped here.
void SetButton(std::string_view control, bool down) {
    if (!control.empty()) Input::Set(control, {down ? 1 : 0, 0});
}

// Searches the control table by scancode. SDL_SCANCODE_UNKNOWN is refused even if a control
// carries that number, so an unidentified key presses nothing.
std::string_view KeyPath(SDL_Scancode code) {
    const auto controls = InputControl::All();
    const auto key = std::ranges::find(controls, static_cast<int>(code), &InputControl::keyCode);
    return code == SDL_SCANCODE_UNKNOWN || key == controls.end() ? std::string_view() : key->path;
}

std::string_view MouseButtonPath(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return "<Mouse>/leftButton";
        case SDL_BUTTON_MIDDLE: return "<Mouse>/middleButton";
        case SDL_BUTTON_RIGHT: return "<Mouse>/rightButton";
        default: return {};
    }
}

std::string_view GamepadButtonPath(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "<Gamepad>/buttonSouth";
        case SDL_CONTROLLER_BUTTON_B: return "<Gamepad>/buttonEast";
        case SDL_CONTROLLER_BUTTON_X: return "<Gamepad>/buttonWest";
        case SDL_CONTROLLER_BUTTON_Y: return "<Gamepad>/buttonNorth";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "<Gamepad>/leftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "<Gamepad>/rightShoulder";
        case SDL_CONTROLLER_BUTTON_START: return "<Gamepad>/start";
        default: return {};
    }
}

/// Reports the sticks, triggers and direction pad as they are now; a pad that is gone reads as all at rest.
void ReadGamepadAxes(SDL_GameController* pad) {
    // SDL's axes end at 32767, which becomes 1. Without a pad the answer is 0 and SDL is not
    // asked.
    const auto axis = [pad](SDL_GameControllerAxis which) {
        return pad ? static_cast<float>(SDL_GameControllerGetAxis(pad, which)) / SDL_JOYSTICK_AXIS_MAX : 0.0f;
    };
    // SDL counts y downwards, so it is negated to make up positive. The dead zone is round, and
    // the travel beyond it is stretched to start from 0 without a jump: a length of 0.59 becomes
    // (0.59 - 0.18) / 0.82 = 0.5 in the same direction. The early return also keeps a centred
    // stick from dividing by zero.
    const auto stick = [&](SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
        const Vec2 raw(axis(x), -axis(y));
        const float length = glm::length(raw);
        return length <= stickDeadZone ? Vec2(0) : raw / length * (length - stickDeadZone) / (1 - stickDeadZone);
    };
    const auto held = [pad](SDL_GameControllerButton which) {
        return pad ? SDL_GameControllerGetButton(pad, which) : 0;
    };

    Input::Set("<Gamepad>/leftStick", stick(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY));
    Input::Set("<Gamepad>/rightStick", stick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY));
    Input::Set("<Gamepad>/leftTrigger", {axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT), 0});
    Input::Set("<Gamepad>/rightTrigger", {axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 0});
    // Each axis is the difference of two buttons that read 0 or 1, so opposite directions held
    // together cancel out.
    Input::Set("<Gamepad>/dpad", {held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - held(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                                  held(SDL_CONTROLLER_BUTTON_DPAD_UP) - held(SDL_CONTROLLER_BUTTON_DPAD_DOWN)});
}

// SDL can also imitate touches for the mouse; those are dropped because the mouse cases already
// report it. Finger positions arrive as 0..1 of the window, so 0.5 across 1920 pixels becomes 960.
// The mask keeps the low 31 bits of the finger's id, so the int is not negative.
void TranslateTouch(const SDL_TouchFingerEvent& touch, PointerSample::Kind kind, Vec2 sizeInPixels) {
    if (touch.touchId == SDL_MOUSE_TOUCHID) return;
    Input::Touch(static_cast<int>(touch.fingerId & INT_MAX), kind, Vec2(touch.x, touch.y) * sizeInPixels);
}

}  // namespace

void TranslateSdlEvent(const SDL_Event& event, Vec2 sizeInPoints, Vec2 sizeInPixels) {
    // Mouse positions arrive in points: 800 points shown on 1600 pixels give a density of 2. The
    // lower limit of 1 prevents a division by zero when the window has no size.
    const Vec2 density = sizeInPixels / glm::max(sizeInPoints, Vec2(1));
    // SDL imitates a mouse for every touch. Those events are dropped, or a thumb on the stick would be an attack.
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends further key-downs marked as repeats; only the real press and
            // release go on.
            if (!event.key.repeat) SetButton(KeyPath(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::MoveMouse(Vec2(event.motion.x, event.motion.y) * density);
            // Unlike the position, the movement stays unscaled by density, and its y is turned
            // round so that up is positive.
            Input::Set("<Mouse>/delta", {event.motion.xrel, -event.motion.yrel});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            // Moving the cursor first places the click correctly even if no motion event came
            // before it.
            Input::MoveMouse(Vec2(event.button.x, event.button.y) * density);
            SetButton(MouseButtonPath(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: Input::Set("<Mouse>/scroll", {event.wheel.x, event.wheel.y}); break;
        case SDL_FINGERDOWN: TranslateTouch(event.tfinger, PointerSample::Kind::Down, sizeInPixels); break;
        case SDL_FINGERMOTION: TranslateTouch(event.tfinger, PointerSample::Kind::Move, sizeInPixels); break;
        case SDL_FINGERUP: TranslateTouch(event.tfinger, PointerSample::Kind::Up, sizeInPixels); break;
        // With no pad every axis reports rest; otherwise a stick that was tilted when the pad went
        // would keep its last value.
        case SDL_CONTROLLERDEVICEREMOVED: ReadGamepadAxes(nullptr); break;
        case SDL_CONTROLLERAXISMOTION: ReadGamepadAxes(SDL_GameControllerFromInstanceID(event.caxis.which)); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            SetButton(GamepadButtonPath(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
            // SDL sends the direction pad as buttons, for which GamepadButtonPath has no path, so
            // this reading is what picks them up.
            ReadGamepadAxes(SDL_GameControllerFromInstanceID(event.cbutton.which));
            break;
        default: break;
    }
}

}  // namespace Engine
