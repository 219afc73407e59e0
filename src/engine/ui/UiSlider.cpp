/*
 * Keeps a value in 0..1 and mirrors it in the fill and the handle. The grip turns drags and
 * horizontal moves into SetValue calls on the slider of its own object, so clamping, display and
 * the change event happen in one place.
 */
#include "engine/ui/UiSlider.h"

#include <utility>

#include "engine/data/Type.h"
#include "engine/ui/Ui.h"

namespace Engine {

void UiSlider::Describe(Type<UiSlider>& type) {
    type.Field("value", &UiSlider::value)
        .Field("fill", &UiSlider::fill)
        .Field("handle", &UiSlider::handle)
        .Field("onValueChanged", &UiSlider::onValueChanged);
}

void UiSlider::SetValue(float newValue) {
    // NaN would pass through comparisons and reach the layout, so it counts as 0.
    const float before = std::exchange(value, std::isnan(newValue) ? 0 : Clamp01(newValue));
    Show();
    if (value != before) onValueChanged.Raise(value);
}

void UiSlider::Show() {
    if (fill) fill->share.x = value;
    if (handle) handle->slide.x = value - 0.5f;
}

void UiSliderGrip::Describe(Type<UiSliderGrip>& type) {
    type.Base<UiSelectable>().Field("step", &UiSliderGrip::step);
}

void UiSliderGrip::OnPointerDown(const PointerEvent& event) {
    UiSelectable::OnPointerDown(event);
    OnDrag(event);
}

void UiSliderGrip::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // The local x is measured from the centre: 50 on a bar 200 wide gives 0.25 + 0.5 = 0.75.
    Owner().GetComponent<UiSlider>()->SetValue(Ui::ToLocal(Owner(), event.position).x / Ui::SizeOf(Owner()).x + 0.5f);
}

void UiSliderGrip::OnMove(Vec2 direction) {
    if (direction.x == 0) return UiSelectable::OnMove(direction);
    const auto slider = Owner().GetComponent<UiSlider>();
    slider->SetValue(slider->Value() + direction.x * step);
}

}  // namespace Engine
