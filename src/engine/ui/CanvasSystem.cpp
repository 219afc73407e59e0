/*
 * Connects the enabled canvases to the frame: input is handled in the UI phase, the selection
 * settles at the frame's end, and drawing happens as the graphics overlay. Layouts are made afresh
 * from the sorted list whenever they are needed.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/core/Phase.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"

namespace Engine {

CanvasSystem::CanvasSystem() {
    OnPhase(Phase::UiEvents, [this] { HandleInput(); });
    // A ring that is showing must be on a usable control by the time that the frame is drawn.
    OnPhase(Phase::FrameEnd, [this] {
        if (selection.IsShown()) selection.Settle(LayOut());
    });
    Graphics::SetOverlay([this](PixelSize) { Draw(); });
}

CanvasSystem::~CanvasSystem() = default;

void CanvasSystem::Add(Canvas& canvas) {
    const auto orderOf = [](const Ref<Canvas>& other) { return other->order; };
    // Among equals, the one added last is drawn last. The order is read only here, so a later
    // change counts once the canvas is added again.
    canvases.insert(std::ranges::upper_bound(canvases, canvas.order, {}, orderOf), canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

void CanvasSystem::HandleInput() {
    pointers.Update();
    // The first canvas in order that has actions steers the selection; those of the others are not
    // read.
    const auto steered = std::ranges::find_if(canvases, [](const Ref<Canvas>& canvas) { return !!canvas->actions; });
    if (steered != canvases.end()) selection.Update(*(*steered)->actions);
}

void CanvasSystem::Draw() {
    if (canvases.empty()) return;
    if (!renderer) renderer = std::make_unique<CanvasRenderer>();
    renderer->Draw(LayOut(), selection.IsShown() ? selection.Selected() : nullptr);
}

}  // namespace Engine
