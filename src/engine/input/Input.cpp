/*
 * Turns static calls into entries in the queues of the app's one `InputSystem`, and reads its
 * state back. Mouse and touch calls feed two queues: control reports, which actions hear, and
 * pointer samples. The cursor's place and the list of fingers change at once, not when the queue
 * is played.
 */
#include "engine/input/Input.h"

#include "engine/core/AppLocal.h"
#include "engine/input/InputSystem.h"

namespace Engine {
namespace {

InputSystem& System() {
    return AppLocal<InputSystem>();
}

}  // namespace

void Input::Press(std::string_view control) {
    Set(control, {1, 0});
}

void Input::Release(std::string_view control) {
    Set(control, {0, 0});
}

void Input::Set(std::string_view control, Vec2 value) {
    using enum PointerSample::Kind;
    InputSystem& system = System();
    system.Queue(InputSystem::Report{InputControl::IndexOf(control), value});
    if (control == "<Mouse>/leftButton") {
        system.Queue(PointerSample{PointerSample::mouseId, value.x > 0 ? Down : Up, system.mousePosition});
    } else if (control == "<Mouse>/scroll") {
        system.Queue(PointerSample{PointerSample::mouseId, Scroll, system.mousePosition, value});
    }
}

void Input::MoveMouse(Vec2 position) {
    // Stored right away, so that a click queued after this carries the new place even within the
    // same frame.
    System().mousePosition = position;
    System().Queue(PointerSample{PointerSample::mouseId, PointerSample::Kind::Move, position});
    Set("<Mouse>/position", position);
}

void Input::Touch(int finger, PointerSample::Kind kind, Vec2 position) {
    InputSystem& system = System();
    system.touchSeen = true;
    // Erasing first keeps a finger in the list once at most, even if its Down comes twice.
    if (kind != PointerSample::Kind::Move) std::erase(system.fingersDown, finger);
    if (kind == PointerSample::Kind::Down) system.fingersDown.push_back(finger);
    system.Queue(PointerSample{finger, kind, position});
    Set("<Touchscreen>/touch*/position", position);
    // The fingers share one press control: with two down, lifting one still reports 1, and only
    // the last one reports 0.
    Set("<Touchscreen>/touch*/press", {system.fingersDown.empty() ? 0 : 1, 0});
}

void Input::ReleaseAll() {
    System().ReleaseAll();
}

// No pointer sample is queued here, not even for the left button.
void Input::SetVirtual(std::string_view control, Vec2 value) {
    System().Queue(InputSystem::Report{InputControl::IndexOf(control), value, true});
}

Vec2 Input::Value(std::string_view control) {
    return System().Value(InputControl::IndexOf(control));
}

bool Input::IsHeld(std::string_view control) {
    return glm::length(Value(control)) >= InputSystem::pressPoint;
}

bool Input::WasPressed(std::string_view control) {
    return System().WasPressed(InputControl::IndexOf(control));
}

std::span<const PointerSample> Input::Pointers() {
    return System().Pointers();
}

bool Input::TouchSeen() {
    return System().touchSeen;
}

}  // namespace Engine
