#pragma once

#include "ads/core/IAAProductIdentity.h"
#include "shell/menus/CatalogViews.h"
#include "shell/ui/UiButtonIAARewarded.h"

namespace GameFlows::MainFlow::Ui {

/// One chest on the chest menu. Whether it opens for free or for an ad depends on which button its card has.
class UiWinChest : public Component {
public:
    static void Describe(Type<UiWinChest>& type);

    void Setup();
    /// Draws one of the chests that are left, and pays it at once.
    void OpenChest();
    void IAAOpenChest();

    void OnClick_OpenChestBt();
    void OnClickIAA_OpenChestBt() { IAAOpenChest(); }

private:
    /// The card while it is closed, and once it is open.
    Ref<SceneObject> chestObj, rewardObj;
    Ref<UiImage> rewardIconImg;
    Ref<UiText> rewardAmountTMP;
    PluginSys::IAASys::IAAProductIdentity iaaOpenChestIdentity;
    /// Empty on a free card.
    Ref<UiSys::UiButtonIAARewarded> openChestBtIAA;

    bool isOpen = false;
};

}  // namespace GameFlows::MainFlow::Ui
