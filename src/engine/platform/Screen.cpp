/*
 * Holds the screen's size, resolution ratio, full-screen wish and target frame rate as plain
 * values in one `AppLocal` state, without touching a window itself. The resolution is stored as a
 * share of the size and worked out on each call, so a new size changes it at once.
 */
#include "engine/platform/Screen.h"

#include <sstream>

#include "engine/core/AppLocal.h"
#include "engine/core/EngineError.h"

namespace Engine::Screen {
namespace {

struct ScreenState {
    PixelSize size{1280, 720};
    Vec2 resolutionRatio{1};
    bool fullScreen = false;
    int targetFrameRate = 60;
};

}  // namespace

PixelSize ParseSize(const std::string& text) {
    PixelSize size(0);
    char separator = 0;
    std::istringstream stream(text);
    stream >> size.x >> separator >> size.y;
    // The number before the end must use up the text, so "1280x720p" fails on `eof`. "1280x" does
    // reach the end, but leaves the height at 0, which the range then refuses.
    if (separator != 'x' || !stream.eof() || size != glm::clamp(size, 16, 16384)) {
        throw EngineError("\"{}\" is not a size such as 1280x720", text);
    }
    return size;
}

PixelSize Size() {
    return AppLocal<ScreenState>().size;
}

void SetSize(PixelSize size) {
    // A side is at least 1, since `SetResolution` divides by it.
    AppLocal<ScreenState>().size = glm::max(size, 1);
}

PixelSize Resolution() {
    return glm::max(PixelSize(glm::round(Vec2(Size()) * AppLocal<ScreenState>().resolutionRatio)), 1);
}

void SetResolution(PixelSize resolution, bool fullScreen) {
    // Kept for each axis on its own and capped at 1. Asking for 640x360 at 1280x720 stores 0.5,
    // which gives 960x540 once the size is 1920x1080.
    AppLocal<ScreenState>().resolutionRatio = glm::min(Vec2(resolution) / Vec2(Size()), 1.0f);
    SetFullScreen(fullScreen);
}

bool IsFullScreen() {
    return AppLocal<ScreenState>().fullScreen;
}

void SetFullScreen(bool fullScreen) {
    AppLocal<ScreenState>().fullScreen = fullScreen;
}

int TargetFrameRate() {
    return AppLocal<ScreenState>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    AppLocal<ScreenState>().targetFrameRate = framesPerSecond;
}

}  // namespace Engine::Screen
