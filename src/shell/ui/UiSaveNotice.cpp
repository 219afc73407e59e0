/*
 * Shows a banner while GameManager reports an unsaved fault, then changes it to a saved message
 * that hides itself. Refresh runs on enabling and whenever the fault changes. It compares the
 * fault it reads with isUnsaved, so with no fault now or before nothing appears.
 */
#include "shell/ui/UiSaveNotice.h"

#include "engine/ui/UiText.h"
#include "shell/app/GameManager.h"

namespace MySystem::UiSys {

void UiSaveNotice::Describe(Type<UiSaveNotice>& type) {
    type.Field("bannerObj", &UiSaveNotice::bannerObj)
        .Field("messageTMP", &UiSaveNotice::messageTMP)
        .Field("noRoomText", &UiSaveNotice::noRoomText)
        .Field("notAllowedText", &UiSaveNotice::notAllowedText)
        .Field("otherFaultText", &UiSaveNotice::otherFaultText)
        .Field("savedText", &UiSaveNotice::savedText)
        .Field("savedSeconds", &UiSaveNotice::savedSeconds);
}

void UiSaveNotice::OnEnable() {
    GameManager::OnUnsavedFaultChanged().Add(this, &UiSaveNotice::Refresh);
    Refresh();
}

void UiSaveNotice::OnDisable() {
    GameManager::OnUnsavedFaultChanged().Remove(this);
}

void UiSaveNotice::Refresh() {
    using enum Files::WriteFault;
    const std::optional<Files::WriteFault> fault = GameManager::UnsavedFault();
    if (!fault && !isUnsaved) return;
    // A new fault within savedSeconds of the saved message must stop the pending hide, which would
    // otherwise close the warning.
    hiding.Cancel();
    if (fault) {
        messageTMP->SetText(*fault == NoRoom ? noRoomText : *fault == NotAllowed ? notAllowedText : otherFaultText);
    } else {
        messageTMP->SetText(savedText);
        hiding = After(
            savedSeconds, [this] { bannerObj->SetActive(false); }, Clock::Unscaled);
    }
    isUnsaved = fault.has_value();
    bannerObj->SetActive(true);
}

}  // namespace MySystem::UiSys
