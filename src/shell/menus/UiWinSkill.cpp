/*
 * Fills a card with one recommended skill and sells it once. `Setup` keeps the offered asset and
 * activates the buy button, and `PurchaseSkill` needs both before it buys.
 */
#include "shell/menus/UiWinSkill.h"

#include "economy/skills/SkillManager.h"

namespace GameFlows::MainFlow::Ui {

void UiWinSkill::Describe(Type<UiWinSkill>& type) {
    type.Field("skillNameTMP", &UiWinSkill::skillNameTMP)
        .Field("video", &UiWinSkill::video)
        .Field("skillPurchaseBt", &UiWinSkill::skillPurchaseBt)
        .Field("skillPurchaseIconImg", &UiWinSkill::skillPurchaseIconImg)
        .Field("skillPurchaseAmountTMP", &UiWinSkill::skillPurchaseAmountTMP)
        .Field("purchasedObj", &UiWinSkill::purchasedObj)
        .Method("OnClick_PurchaseSkillBt", &UiWinSkill::OnClick_PurchaseSkillBt)
        .Method("OnClickIAA_OpenSkillBt", &UiWinSkill::OnClickIAA_OpenSkillBt);
}

void UiWinSkill::Setup(int btId) {
    // A local receives the offer, so a failed lookup leaves `skillInfoAsset` untouched along with
    // the widgets.
    std::shared_ptr<SkillInfoAsset> offered;
    if (!GameCores::SkillSys::SkillManager::Instance()->TryGetRecommendSkill(btId, offered)) return;
    skillInfoAsset = offered;
    skillNameTMP->SetText(offered->elementName);
    video.Show(*offered);
    ShowAmount(offered->cost, *skillPurchaseIconImg, *skillPurchaseAmountTMP);
    skillPurchaseBt->Activate();
    if (purchasedObj) purchasedObj->SetActive(false);
}

void UiWinSkill::PurchaseSkill() {
    // `BuySkill` comes last, so it runs only with a skill and an active button. A refusal returns
    // with the button still active; a success deactivates it, which blocks a second purchase.
    if (!skillInfoAsset || !skillPurchaseBt->Active() || !BuySkill(*skillInfoAsset)) return;
    skillPurchaseBt->Deactive();
    if (purchasedObj) purchasedObj->SetActive(true);
}

}  // namespace GameFlows::MainFlow::Ui
