/*
 * Draws a frame into a framebuffer that follows the screen's size, and waits for OpenGL to finish
 * before looking for errors.
 */
#include "engine/platform/OffScreen.h"

#include <GLES3/gl3.h>

namespace Engine {

void OffScreen::Draw() {
    screen.Resize(Screen::Size());
    renderer.Draw(screen);
    glFinish();
    if (const GLenum error = glGetError()) throw EngineError("Drawing failed with OpenGL error {:#x}", error);
}

Image OffScreen::Capture() {
    Draw();
    return screen.ReadPixels();
}

}  // namespace Engine
