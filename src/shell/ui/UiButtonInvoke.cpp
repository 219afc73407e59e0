/*
 * Registers the target button and the two selection switches as the component's named fields.
 */
#include "shell/ui/UiButtonInvoke.h"

namespace MySystem::UiSys {

void UiButtonInvoke::Describe(Type<UiButtonInvoke>& type) {
    type.Field("button", &UiButtonInvoke::button)
        .Field("select", &UiButtonInvoke::select)
        .Field("deselect", &UiButtonInvoke::deselect);
}

}  // namespace MySystem::UiSys
