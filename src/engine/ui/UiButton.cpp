/*
 * Turns a pointer click or a submit into Click, which checks the button once and then raises the
 * app-wide event and the button's own, in that order.
 */
#include "engine/ui/UiButton.h"

#include "engine/core/AppLocal.h"
#include "engine/data/Type.h"

namespace Engine {
namespace {

struct AnyClick : Event<UiButton&> {};

}  // namespace

void UiButton::Describe(Type<UiButton>& type) {
    type.Base<UiSelectable>().Field("onClick", &UiButton::onClick).Field("shortcut", &UiButton::shortcut);
}

Event<UiButton&>& UiButton::OnAnyClick() {
    return AppLocal<AnyClick>();
}

void UiButton::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    OnAnyClick().Raise(*this);
    onClick.Raise();
}

}  // namespace Engine
