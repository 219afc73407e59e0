#pragma once

#include "shell/menus/CatalogViews.h"
#include "shell/menus/SkillVideo.h"
#include "shell/ui/UiButtonActive.h"

namespace GameFlows::MainFlow::Ui {

/// One skill on offer after a win, with its video and its price.
class UiWinSkill : public Component {
public:
    static void Describe(Type<UiWinSkill>& type);

    /// Offers the recommended skill with that index. Without one, the card stays as it was.
    void Setup(int btId);
    void PlayVideo() { video.Play(); }
    void StopVideo() { video.Stop(); }
    void Clear() { StopVideo(); }
    void PurchaseSkill();

    void OnClick_PurchaseSkillBt() { PurchaseSkill(); }
    /// No skill can be had for an ad.
    void OnClickIAA_OpenSkillBt() {}

private:
    Ref<UiText> skillNameTMP;
    SkillVideo video;
    Ref<UiSys::UiButtonActive> skillPurchaseBt;
    Ref<UiImage> skillPurchaseIconImg;
    Ref<UiText> skillPurchaseAmountTMP;
    /// Optional. Shown once the skill is bought.
    Ref<SceneObject> purchasedObj;

    std::shared_ptr<SkillInfoAsset> skillInfoAsset;
};

}  // namespace GameFlows::MainFlow::Ui
