/*
 * Keeps a button's interactable state in step with whether a rewarded advertisement can be shown,
 * by asking the manager every frame while enabled. The active look inherited from UiButtonActive
 * is not touched by this.
 */
#include "shell/ui/UiButtonIAARewarded.h"

#include "ads/core/IAAManager.h"

namespace MySystem::UiSys {

void UiButtonIAARewarded::Describe(Type<UiButtonIAARewarded>& type) {
    type.Base<UiButtonActive>()
        .Field("autoInteractable", &UiButtonIAARewarded::autoInteractable)
        .Field("button", &UiButtonIAARewarded::button);
}

void UiButtonIAARewarded::OnEnable() {
    // Polling starts only if the first refresh finds both manager and button; otherwise nothing is
    // retried until the next enable.
    if (autoInteractable && RefreshInteractable()) rxAutoInteractable = EveryFrame([this] { RefreshInteractable(); });
}

void UiButtonIAARewarded::OnDisable() {
    rxAutoInteractable.Cancel();
    if (autoInteractable) RefreshInteractable();
}

bool UiButtonIAARewarded::RefreshInteractable() {
    if (!button) button = Owner().GetComponent<UiButton>();
    const auto ads = PluginSys::IAASys::IAAManager::Instance();
    if (!ads || !button) return false;
    button->SetInteractable(ads->CanShowRewarded());
    return true;
}

}  // namespace MySystem::UiSys
