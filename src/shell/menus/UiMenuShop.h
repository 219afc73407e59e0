#pragma once

#include "shell/ui/AUiPanel.h"

namespace GameFlows::MainFlow::Ui {

enum class UiShopType { None, Cash, Coin };

struct UiShopSetupData {
    UiShopType uiShopType = UiShopType::None;
};

/// The place for a shop. Nothing opens it, and no shipped scene has one.
class UiMenuShop : public UiSys::AUiPanel {
public:
    static void Describe(Type<UiMenuShop>& type) { type.Base<AUiPanel>().Field("uiShopType", &UiMenuShop::uiShopType); }

    void Setup(UiShopSetupData data) { uiShopType = data.uiShopType; }

    UiShopType uiShopType = UiShopType::None;
};

}  // namespace GameFlows::MainFlow::Ui
