/*
 * Keeps track of whether a control is hovered and pressed from the pointer events it gets, and
 * picks its look from that. Presses and arrow keys are passed on to the selection shared through
 * `CanvasSystem`.
 */
#include "engine/ui/UiSelectable.h"

#include "engine/core/AppLocal.h"
#include "engine/data/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"

namespace Engine {

void UiSelectable::Describe(Type<UiSelectable>& type) {
    type.Field("interactable", &UiSelectable::interactable)
        .Field("navigable", &UiSelectable::navigable)
        .Field("preferred", &UiSelectable::preferred);
}

// Climbs from the control's own object to the root; one locked group anywhere on the way is enough
// to lock it.
bool UiSelectable::IsInteractable() const {
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        if (const auto group = object->GetComponent<CanvasGroup>(); group && !group->interactable) return false;
    }
    return interactable;
}

UiMaterial UiSelectable::CurrentLook() const {
    if (!interactable) return *Assets::Load<UiMaterial>("disabled");
    // Hover is tested before the press, so a control held down while the pointer is elsewhere has
    // the plain look.
    if (!isHovered) return {};
    return *Assets::Load<UiMaterial>(isPressed ? "pressed" : "hovered");
}

void UiSelectable::OnPointerDown(const PointerEvent&) {
    isPressed = true;
    if (navigable && IsInteractable()) AppLocal<CanvasSystem>().selection.Select(Owner());
}

void UiSelectable::OnPointerUp(const PointerEvent&) {
    isPressed = false;
}

void UiSelectable::OnPointerEnter(const PointerEvent&) {
    isHovered = true;
}

void UiSelectable::OnPointerExit(const PointerEvent&) {
    isHovered = false;
}

void UiSelectable::OnMove(Vec2 direction) {
    CanvasSystem& canvases = AppLocal<CanvasSystem>();
    canvases.selection.Step(canvases.LayOut(), Owner(), direction);
}

// A control disabled while hovered or pressed starts afresh when it is enabled again.
void UiSelectable::OnDisable() {
    isHovered = isPressed = false;
}

}  // namespace Engine
