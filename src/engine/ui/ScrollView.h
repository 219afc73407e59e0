#pragma once

#include "engine/ui/UiHandlers.h"
#include "engine/ui/UiRect.h"

namespace Engine {

/// Slides its content under a viewport by drag, wheel and momentum. The content is anchored at the viewport's top or
/// left, so its `at` runs from zero down to minus what sticks out.
class ScrollView : public Component, public IDragHandler {
public:
    static void Describe(Type<ScrollView>& type);

    Vec2 ViewportSize() const;
    /// Scrolls just far enough to show an object of the content.
    void Reveal(SceneObject& object);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    Ref<UiRect> content;
    /// Empty is this object. Set `clip` on whichever it is.
    Ref<UiRect> viewport;
    bool horizontal = false;
    bool vertical = true;
    /// Canvas units for each notch of the wheel.
    float wheelStep = 60;
    /// How quickly a flick dies away, per second.
    float friction = 4;
    /// Canvas units a second.
    Vec2 velocity{0};

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    SceneObject& Viewport() const { return viewport ? viewport->Owner() : Owner(); }
    void MoveBy(Vec2 offset);

    bool isDragged = false;
    Vec2 draggedThisFrame{0};
};

}  // namespace Engine
