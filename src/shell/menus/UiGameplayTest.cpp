/*
 * Forwards two test buttons to the level flow, and applies one visibility rule both when enabled
 * and when disabled.
 */
#include "shell/menus/UiGameplayTest.h"

#include "engine/platform/Host.h"
#include "shell/app/GameManager.h"
#include "shell/flow/MainFlowManager.h"

namespace GameFlows::MainFlow::Ui {

void UiGameplayTest::Describe(Type<UiGameplayTest>& type) {
    type.Method("OnClickTest_WinBt", &UiGameplayTest::OnClickTest_WinBt)
        .Method("OnClickTest_LoseBt", &UiGameplayTest::OnClickTest_LoseBt);
}

void UiGameplayTest::OnClickTest_WinBt() {
    MainFlowManager::Instance()->WinLevel();
}

void UiGameplayTest::OnClickTest_LoseBt() {
    MainFlowManager::Instance()->LoseLevel();
}

void UiGameplayTest::FollowRule() {
    // Without a GameManager the buttons are shown; that check comes first, so test mode is then
    // not asked for.
    Owner().SetActive(!GameManager::Instance() || GameManager::EnableTestMode() || Host::Current().isDevelopmentBuild);
}

}  // namespace GameFlows::MainFlow::Ui
