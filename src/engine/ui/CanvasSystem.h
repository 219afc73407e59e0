#pragma once

#include <memory>
#include <vector>

#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPointers.h"
#include "engine/ui/UiSelection.h"

namespace Engine {

class CanvasRenderer;

/// Keeps the enabled canvases in order, feeds them input, and draws them over the picture.
class CanvasSystem {
public:
    CanvasSystem();
    ~CanvasSystem();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    UiLayout LayOut() const { return UiLayout(canvases); }

    UiSelection selection;

private:
    void HandleInput();
    void Draw();

    std::vector<Ref<Canvas>> canvases;
    UiPointers pointers;
    /// Made when there is first something to draw on.
    std::unique_ptr<CanvasRenderer> renderer;
};

}  // namespace Engine
