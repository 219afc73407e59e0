/*
 * Polls the current level's index after each frame and rewrites the text only when the index has
 * changed. An empty `shownIndex` equals no index, so the first report is always written.
 */
#include "shell/hud/UiLevelLabel.h"

#include "engine/ui/UiText.h"
#include "shell/flow/MainFlowManager.h"

namespace GameFlows::MainFlow::Ui {

void UiLevelLabel::Describe(Type<UiLevelLabel>& type) {
    type.Field("format", &UiLevelLabel::format);
}

void UiLevelLabel::OnAfterFrame() {
    const auto report = MainFlowManager::Instance() ? MainFlowManager::CurrentLevelReporter() : nullptr;
    if (!report || shownIndex == report->currentVirtualLevelIndex.Value()) return;
    shownIndex = report->currentVirtualLevelIndex.Value();
    // Index 0 reads 1; widened first, so that adding 1 cannot overflow an int.
    Owner().Require<UiText>().SetText(format, {std::to_string(int64_t{*shownIndex} + 1)});
}

}  // namespace GameFlows::MainFlow::Ui
