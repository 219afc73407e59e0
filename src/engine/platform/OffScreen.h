#pragma once

#include "engine/platform/GlSurface.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws the running application on demand, with no display. `offScreen.Capture().SavePng(file)` is a screenshot.
class OffScreen {
public:
    /// One frame at `Screen::Size()`, finished before this returns.
    void Draw();
    /// Draws a frame and reads it back.
    Image Capture();

    DrawList::Counts LastCounts() const { return renderer.LastCounts(); }

private:
    GlSurface surface{GlSurface::Kind::OffScreen, "", {16, 16}};
    Renderer renderer;
    Framebuffer screen{Framebuffer::Kind::Picture};
};

}  // namespace Engine
