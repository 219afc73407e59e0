/*
 * On enabling and in every frame, sets the two objects active by opposite answers to
 * Input::TouchSeen, passing over an empty reference.
 */
#include "engine/ui/TouchSwitch.h"

#include "engine/data/Type.h"
#include "engine/input/Input.h"

namespace Engine {

void TouchSwitch::Describe(Type<TouchSwitch>& type) {
    type.Field("withTouch", &TouchSwitch::withTouch).Field("withoutTouch", &TouchSwitch::withoutTouch);
}

void TouchSwitch::OnFrame() {
    if (withTouch) withTouch->SetActive(Input::TouchSeen());
    if (withoutTouch) withoutTouch->SetActive(!Input::TouchSeen());
}

}  // namespace Engine
