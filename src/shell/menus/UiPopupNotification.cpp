/*
 * Feeds the popup from a queue: Setup appends a message, UiUpdate takes the front one and shows
 * it, and going back shows the next or, when none is left, does what any panel does.
 */
#include "shell/menus/UiPopupNotification.h"

#include "engine/ui/UiText.h"

namespace GameFlows::MainFlow::Ui {

void UiPopupNotification::Describe(Type<UiPopupNotification>& type) {
    type.Base<AUiPanel>()
        .Field("title_TMP", &UiPopupNotification::title_TMP)
        .Field("message_TMP", &UiPopupNotification::message_TMP);
}

void UiPopupNotification::Initialized() {
    AUiPanel::Initialized();
    Clear();
}

void UiPopupNotification::Setup(std::string message, UiNotificationType type) {
    // Only an empty message gets the default text; the other overload keeps empty strings as they
    // are.
    Setup(titleDefault, message.empty() ? messageDefault : std::move(message), type);
}

void UiPopupNotification::Setup(std::string title, std::string message, UiNotificationType type) {
    notificationInfos.push_back({std::move(title), std::move(message), type});
}

void UiPopupNotification::UiUpdate() {
    // Shown when the popup is updated with nothing queued.
    UiNotificationInfo next{titleDefault, "Unknown information!"};
    if (!notificationInfos.empty()) {
        // Removed as it is shown, so an empty queue means that the message on the screen is the
        // last.
        next = std::move(notificationInfos.front());
        notificationInfos.pop_front();
    }
    title_TMP->SetText(next.title);
    message_TMP->SetText(next.message);
}

void UiPopupNotification::OnClick_BackBt() {
    notificationInfos.empty() ? AUiPanel::OnClick_BackBt() : UiUpdate();
}

}  // namespace GameFlows::MainFlow::Ui
