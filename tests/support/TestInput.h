#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "support/TestApp.h"

// A player's gestures. Each runs the frames that it needs.
namespace Engine {

/// The middle of the visible UI object of that name, in pixels. Throws when there is none.
Vec2 MiddleOf(std::string_view name);
void Click(TestApp& app, Vec2 pixel);
inline void Click(TestApp& app, std::string_view name) {
    Click(app, MiddleOf(name));
}
/// Presses the mouse, moves it in a few steps and lets go.
void Drag(TestApp& app, Vec2 from, Vec2 to);
/// Presses and releases within one frame.
void Tap(TestApp& app, std::string_view control);

}  // namespace Engine
