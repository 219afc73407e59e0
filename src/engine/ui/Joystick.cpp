/*
 * Follows the first finger that comes down, moving the ring under it and turning its distance into
 * a lean, until that finger lifts or the component is disabled. Other fingers are ignored.
 */
#include "engine/ui/Joystick.h"

#include "engine/data/Type.h"
#include "engine/ui/Ui.h"

namespace Engine {

void Joystick::Describe(Type<Joystick>& type) {
    type.Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle)
        .Field("deadZone", &Joystick::deadZone);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (pointerId) return;
    pointerId = event.pointerId;
    // Between touches the ring rests at offset zero, so the point measured from it is the offset
    // to set.
    background->pose.offset = Ui::ToLocal(background->Owner(), event.position);
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (event.pointerId != pointerId) return;
    const float travel = std::max(background->Size().x / 2, 1.0f);
    // With a ring 200 wide, 50 units of travel lean by 0.5, and 250 are held at 1.
    lean = ClampLength(Ui::ToLocal(background->Owner(), event.position) / travel, 1);
    if (handle) handle->pose.offset = lean * travel;
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (event.pointerId == pointerId) Release();
}

void Joystick::Release() {
    pointerId.reset();
    lean = {0, 0};
    if (background) background->pose.offset = {0, 0};
    if (handle) handle->pose.offset = {0, 0};
}

}  // namespace Engine
