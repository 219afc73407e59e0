#pragma once

#include <span>
#include <string_view>

#include "engine/math/Math.h"

namespace Engine {

/// One thing that the mouse or a finger did.
struct PointerSample {
    enum class Kind { Down, Move, Up, Cancel, Scroll };

    /// Fingers have ids from 0 up.
    static constexpr int mouseId = -1;

    int id = mouseId;
    Kind kind = Kind::Move;
    /// Pixels from the top left of the screen.
    Vec2 position{0};
    /// Notches of the wheel, positive up and right.
    Vec2 scroll{0};
};

/// The devices. The window, tests and scripted players all come in through the same few calls, which queue; the next
/// frame plays the queue in order, so a press and a release inside one frame are both seen.
///
/// A control is named by its path ("<Mouse>/leftButton"), a key also by its name alone ("w", "escape", "leftShift").
/// An unknown name throws.
class Input {
public:
    static void Press(std::string_view control);
    static void Release(std::string_view control);
    /// Moves a stick or a trigger (x only), or adds to a delta: "<Mouse>/delta" is how a locked mouse looks around.
    static void Set(std::string_view control, Vec2 value);
    /// Puts the cursor at a place, in pixels from the top left.
    static void MoveMouse(Vec2 position);
    static void Touch(int finger, PointerSample::Kind kind, Vec2 position);
    /// Lets go of everything without clicking. Happens by itself when the window loses focus.
    static void ReleaseAll();

    /// Writes to the virtual twin of a control. Actions cannot tell the two apart; the canvas only sees real pointers.
    static void SetVirtual(std::string_view control, Vec2 value);

    /// A delta is that of this frame.
    static Vec2 Value(std::string_view control);
    static bool IsHeld(std::string_view control);
    /// Whether the control went down in this frame.
    static bool WasPressed(std::string_view control);
    /// What the mouse and the fingers did in this frame, in order.
    static std::span<const PointerSample> Pointers();

    /// Whether the player plays by touch: true from the first touch on, or when the host asks for it.
    static bool TouchSeen();
};

}  // namespace Engine
