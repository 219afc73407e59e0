/*
 * Adds the recommended skills to the win menu, in one of two layouts chosen by their number. Setup
 * fills the cards of the chosen layout, Open plays their videos and Close clears them.
 */
#include "shell/menus/UiMenuWinSkill.h"

#include "economy/skills/SkillManager.h"

namespace GameFlows::MainFlow::Ui {

void UiMenuWinSkill::Describe(Type<UiMenuWinSkill>& type) {
    type.Base<UiMenuWin>()
        .Field("panel1", &UiMenuWinSkill::panel1)
        .Field("panel2", &UiMenuWinSkill::panel2)
        .Field("uiWinSkill1", &UiMenuWinSkill::uiWinSkill1)
        .Field("uiWinSkills2", &UiMenuWinSkill::uiWinSkills2);
}

void UiMenuWinSkill::Setup() {
    UiMenuWin::Setup();
    // Any count other than 1, 0 included, takes the second layout.
    const bool isSingle = GameCores::SkillSys::SkillManager::Instance()->GetRecommendSkillCount() == 1;
    panel1->SetActive(isSingle);
    panel2->SetActive(!isSingle);
    if (isSingle) return uiWinSkill1->Setup(0);
    for (int i = 0; i < std::ssize(uiWinSkills2); ++i) {
        if (uiWinSkills2[i]) uiWinSkills2[i]->Setup(i);
    }
}

void UiMenuWinSkill::Open(bool isSwitch) {
    UiMenuWin::Open(isSwitch);
    ForEachCard(&UiWinSkill::PlayVideo);
}

void UiMenuWinSkill::Close(bool isSwitch, bool isBack) {
    UiMenuWin::Close(isSwitch, isBack);
    ForEachCard(&UiWinSkill::Clear);
}

// Visits the cards of both layouts, so a step must also suit a card that Setup has not filled this
// time. Empty places in the list are passed over, but uiWinSkill1 must be assigned.
void UiMenuWinSkill::ForEachCard(void (UiWinSkill::*step)()) {
    ((*uiWinSkill1).*step)();
    for (const Ref<UiWinSkill>& card : uiWinSkills2) {
        if (card) ((*card).*step)();
    }
}

}  // namespace GameFlows::MainFlow::Ui
