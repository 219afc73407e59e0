#include "shell/hud/UiUntilFirstWin.h"

#include "shell/flow/MainFlowManager.h"

namespace GameFlows::MainFlow::Ui {

void UiUntilFirstWin::Describe(Type<UiUntilFirstWin>& type) {
    type.Field("shown", &UiUntilFirstWin::shown);
}

void UiUntilFirstWin::OnEnable() {
    // Only a win raises the highest level reached, and nothing lowers it.
    const auto report = MainFlowManager::Instance() ? MainFlowManager::CurrentLevelReporter() : nullptr;
    if (shown) shown->SetActive(!report || report->highestVirtualLevelIndex == 0);
}

}  // namespace GameFlows::MainFlow::Ui
