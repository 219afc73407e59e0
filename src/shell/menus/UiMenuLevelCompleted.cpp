/*
 * Leads from a won level to a chest or a skill offer. Setup makes that choice and must run before
 * SwitchToMenuWin, which goes there by way of the rating popup or the ad gate.
 */
#include "shell/menus/UiMenuLevelCompleted.h"

#include "economy/skills/SkillManager.h"
#include "shell/menus/Navigation.h"
#include "shell/menus/UiMenuWinChest.h"
#include "shell/menus/UiMenuWinSkill.h"
#include "shell/menus/UiPopupRate.h"

namespace GameFlows::MainFlow::Ui {

namespace {

// Sets the panel up before it is shown; if there is no such panel, the current one stays.
template <class Menu>
void SetupAndSwitchTo() {
    const Ref<Menu> menu = UiManager::Instance()->GetPanel<Menu>();
    if (!menu) return;
    menu->Setup();
    UiManager::Instance()->SwitchPanel(menu);
}

}  // namespace

void UiMenuLevelCompleted::Describe(Type<UiMenuLevelCompleted>& type) {
    type.Base<AUiPanel>()
        .Field("skillOfferInterval", &UiMenuLevelCompleted::skillOfferInterval)
        .Method("OnClick_ContinueBt", &UiMenuLevelCompleted::OnClick_ContinueBt);
}

void UiMenuLevelCompleted::Setup() {
    const Ref<GamePlayReporter> report = MainFlowManager::CurrentLevelReporter();
    // With an interval of 3, indices 0, 3 and 6 are due. The max keeps an interval of 0 from
    // dividing by zero and makes every level due.
    const bool isOfferDue = report && report->currentVirtualLevelIndex % std::max(skillOfferInterval, 1) == 0;
    // A due offer still falls back to the chest when there is no skill to recommend.
    menuWinType = isOfferDue && GameCores::SkillSys::SkillManager::Instance()->GetRecommendSkillCount() > 0
                      ? MenuWinType::Skill
                      : MenuWinType::Chest;
}

void UiMenuLevelCompleted::SwitchToMenuWin() {
    const auto goOn = [self = Ref<UiMenuLevelCompleted>(this)] {
        self->menuWinType == MenuWinType::Chest ? self->OpenMenuWinChest() : self->OpenMenuWinSkill();
    };
    if (const auto rate = GetUiManager()->GetPanel<UiPopupRate>(); rate && UiPopupRate::CanShow()) {
        // The popup receives the next step itself, so this path does not pass through the ad gate
        // here.
        rate->Setup(goOn);
        GetUiManager()->SwitchPanel(rate);
    } else {
        ThroughAdGate(AdKey::LevelCompleted_Win, goOn);
    }
}

void UiMenuLevelCompleted::OpenMenuWinChest() {
    SetupAndSwitchTo<UiMenuWinChest>();
}

void UiMenuLevelCompleted::OpenMenuWinSkill() {
    SetupAndSwitchTo<UiMenuWinSkill>();
}

}  // namespace GameFlows::MainFlow::Ui
