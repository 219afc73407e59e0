#pragma once

#include "engine/math/Math.h"

union SDL_Event;

namespace Engine {

/// Passes a key, mouse, touch or gamepad event on to Input, and ignores every other kind. The window's size is needed
/// in points and in pixels, which differ on a dense display.
void TranslateSdlEvent(const SDL_Event& event, Vec2 sizeInPoints, Vec2 sizeInPixels);

}  // namespace Engine
