/*
 * Passes a widget's value on to the virtual input control named by its path; an empty path skips
 * both the lookup on loading and the sending.
 */
#include "engine/ui/OnScreenControl.h"

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/input/InputControl.h"

namespace Engine {

void OnScreenControl::Describe(Type<OnScreenControl>& type) {
    type.Field("controlPath", &OnScreenControl::controlPath);
}

void OnScreenControl::OnLoaded() const {
    if (!controlPath.empty()) InputControl::IndexOf(controlPath);
}

void OnScreenControl::SendValueToControl(Vec2 value) {
    if (!controlPath.empty()) Input::SetVirtual(controlPath, value);
}

}  // namespace Engine
