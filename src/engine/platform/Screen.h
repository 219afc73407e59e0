#pragma once

#include <string>

#include "engine/math/Math.h"

namespace Engine {

/// A width and a height in pixels.
using PixelSize = glm::ivec2;

/// The surface that the game is shown on. These are plain values, which a `Window` keeps up to date and obeys when
/// there is one.
namespace Screen {

/// Reads "1280x720". Throws an `EngineError` for anything else, and for a side outside 16..16384.
PixelSize ParseSize(const std::string& text);

/// What the canvas is laid out on. 1280x720 until a window or a test says otherwise.
PixelSize Size();
void SetSize(PixelSize size);

/// The size at which the 3D picture is drawn before it is stretched over the screen: `Size()` unless lowered.
PixelSize Resolution();
/// Keeps the ratio of `resolution` to the present size, so that it outlasts a resize.
void SetResolution(PixelSize resolution, bool fullScreen);

bool IsFullScreen();
void SetFullScreen(bool fullScreen);

/// Frames a second; 0 or less leaves the pace to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Screen
}  // namespace Engine
