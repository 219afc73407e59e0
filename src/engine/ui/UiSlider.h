#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSelectable.h"

namespace Engine {

/// A horizontal bar that shows a value of 0..1.
class UiSlider : public Component {
public:
    static void Describe(Type<UiSlider>& type);

    float Value() const { return value; }
    /// Clamps to 0..1, and raises `onValueChanged` when that is a change.
    void SetValue(float newValue);

    /// Is made as wide as the value's share of its parent.
    Ref<UiRect> fill;
    /// Is slid from the left edge of its parent to the right; give it the anchor Center.
    Ref<UiRect> handle;
    Event<float> onValueChanged;

protected:
    void OnCreate() override { Show(); }

private:
    void Show();

    float value = 0;
};

/// Lets the player move the slider on the same object, by dragging or with the left and right keys.
class UiSliderGrip : public UiSelectable, public IDragHandler {
public:
    static void Describe(Type<UiSliderGrip>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnMove(Vec2 direction) override;

    /// How far a key moves the value.
    float step = 0.1f;
};

}  // namespace Engine
