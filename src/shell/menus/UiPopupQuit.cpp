/*
 * Shows one of two notes, chosen by a flag that is cleared on closing, and quits the game on
 * request.
 */
#include "shell/menus/UiPopupQuit.h"

#include "shell/app/GameManager.h"

namespace GameFlows::MainFlow::Ui {

void UiPopupQuit::Describe(Type<UiPopupQuit>& type) {
    type.Base<AUiPanel>()
        .Field("noteObj", &UiPopupQuit::noteObj)
        .Field("loadingFailedObj", &UiPopupQuit::loadingFailedObj)
        .Method("OnClick_QuitBt", &UiPopupQuit::OnClick_QuitBt);
}

// The flag is read here alone, so SetupLoadingFailed must be called before the update that draws
// the popup.
void UiPopupQuit::UiUpdate() {
    if (noteObj) noteObj->SetActive(!isLoadingFailed);
    if (loadingFailedObj) loadingFailedObj->SetActive(isLoadingFailed);
}

void UiPopupQuit::Close(bool isSwitch, bool isBack) {
    isLoadingFailed = false;
    AUiPanel::Close(isSwitch, isBack);
}

void UiPopupQuit::OnClick_QuitBt() {
    GameManager::QuitGame();
}

}  // namespace GameFlows::MainFlow::Ui
