#pragma once

#include "ads/core/IAAProductIdentity.h"
#include "shell/menus/CatalogViews.h"
#include "shell/ui/AUiPanel.h"
#include "shell/ui/UiButtonIAARewarded.h"

namespace GameFlows::MainFlow::Ui {

/// What the two win menus share: they show the level's reward, which the win has paid, and offer to multiply it for an
/// ad, paying the extra as soon as the ad has been watched.
class UiMenuWin : public UiSys::AUiPanel {
public:
    static void Describe(Type<UiMenuWin>& type);

    /// Only a menu that has been set up pays a bonus, and only one, so each bonus is paid once.
    virtual void Setup();
    void Close(bool isSwitch, bool isBack) override;

    void IAABonus();
    void OnClickIAA_BonusBt() { IAABonus(); }
    void OnClick_BackBt() override;

private:
    void Setup_Reward();
    void ApplyBonus();
    void CountUp(int64_t from, int64_t to);

    GameCoreSys::GameFoundation::CurrencyIdentity rewardedCurrencyIdentity;
    PluginSys::IAASys::IAAProductIdentity iaaBonusIdentity;
    Ref<UiImage> rewardIconImg;
    Ref<UiText> rewardAmountTMP, rewardBonusBtTMP;
    Ref<UiSys::UiButtonIAARewarded> bonusBtIAA;
    /// Real seconds for which the amount swells, and in which it counts up.
    float rewardBonusFxPunchTime = 1, rewardBonusFxTime = 0.5f;
    /// Eases the swelling.
    Curve rewardBonusFxAC{{0, 0}, {1, 1}};
    Event<> onBonus;

    bool isSetup = false, isBonus = false;
    Job ieChangeReward;
};

}  // namespace GameFlows::MainFlow::Ui
