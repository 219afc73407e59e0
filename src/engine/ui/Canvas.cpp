/*
 * Scales canvas units to the screen, and registers the canvas with the `CanvasSystem` only while
 * it is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/AppLocal.h"
#include "engine/data/Type.h"
#include "engine/input/InputActions.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasSystem.h"

namespace Engine {

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("referenceSize", &Canvas::referenceSize)
        .Field("order", &Canvas::order)
        .Field("actions", &Canvas::actions);
}

float Canvas::PixelsPerUnit() const {
    // The smaller ratio wins, so the reference area fits whole: 2400x1080 against 1280x720 gives
    // min(1.875, 1.5) = 1.5, and a size of 1600x720.
    const Vec2 ratio = glm::max(Vec2(Screen::Size()), 1.0f) / glm::max(referenceSize, 1.0f);
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() const {
    return Vec2(Screen::Size()) / PixelsPerUnit();
}

void Canvas::OnEnable() {
    AppLocal<CanvasSystem>().Add(*this);
}

void Canvas::OnDisable() {
    AppLocal<CanvasSystem>().Remove(*this);
}

}  // namespace Engine
