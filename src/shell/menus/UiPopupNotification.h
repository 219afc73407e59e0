/*
 * Declares a popup that holds its messages in a queue until they are shown.
 */
#pragma once

#include <deque>
#include <string>

#include "shell/ui/AUiPanel.h"

namespace Engine {
class UiText;
}

namespace GameFlows::MainFlow::Ui {

enum class UiNotificationType { Infomation, Warning, Error };

struct UiNotificationInfo {
    std::string title, message;
    UiNotificationType type = UiNotificationType::Infomation;
};

/// Shows queued messages one by one; going back moves on to the next.
class UiPopupNotification : public UiSys::AUiPanel {
public:
    // Used when a message comes without a title, and when there is no message at all.
    static constexpr const char* titleDefault = "Notification";
    static constexpr const char* messageDefault = "This is information!";

    static void Describe(Type<UiPopupNotification>& type);

    void Initialized() override;
    // Not a mere redraw: each call uses up a queued message.
    void UiUpdate() override;
    void OnClick_BackBt() override;

    // Both overloads append at the back, so calls made in a row are shown in that order.
    void Setup(std::string message, UiNotificationType type);
    void Setup(std::string title, std::string message, UiNotificationType type);
    // Drops what is waiting; the text already on the screen stays.
    void Clear() { notificationInfos.clear(); }

private:
    Ref<UiText> title_TMP, message_TMP;
    std::deque<UiNotificationInfo> notificationInfos;
};

}  // namespace GameFlows::MainFlow::Ui
