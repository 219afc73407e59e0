/*
 * Shows the reward of a won level and multiplies it once for a watched ad. Setup arms the menu and
 * draws the amount from the current level's report; the bonus button starts an ad, whose reward
 * arrives in ApplyBonus. That adds the extra to the report's pack, pays it and animates the
 * amount. The flags isSetup and isBonus decide whether an arriving reward may still pay, and Close
 * clears both.
 */
#include "shell/menus/UiMenuWin.h"

#include "ads/core/IAAAPI.h"
#include "economy/exchange/RewardManager.h"
#include "engine/async/Tween.h"
#include "shell/menus/Navigation.h"

namespace GameFlows::MainFlow::Ui {

void UiMenuWin::Describe(Type<UiMenuWin>& type) {
    type.Base<AUiPanel>()
        .Field("rewardedCurrencyIdentity", &UiMenuWin::rewardedCurrencyIdentity)
        .Field("iaaBonusIdentity", &UiMenuWin::iaaBonusIdentity)
        .Field("rewardIconImg", &UiMenuWin::rewardIconImg)
        .Field("rewardAmountTMP", &UiMenuWin::rewardAmountTMP)
        .Field("rewardBonusBtTMP", &UiMenuWin::rewardBonusBtTMP)
        .Field("bonusBtIAA", &UiMenuWin::bonusBtIAA)
        .Field("rewardBonusFxPunchTime", &UiMenuWin::rewardBonusFxPunchTime)
        .Field("rewardBonusFxTime", &UiMenuWin::rewardBonusFxTime)
        .Field("rewardBonusFxAC", &UiMenuWin::rewardBonusFxAC)
        .Field("onBonus", &UiMenuWin::onBonus)
        .Method("OnClickIAA_BonusBt", &UiMenuWin::OnClickIAA_BonusBt);
}

void UiMenuWin::Setup() {
    isSetup = true;
    Setup_Reward();
}

void UiMenuWin::Setup_Reward() {
    isBonus = false;
    // A count still running from an earlier bonus would write over the amount set below.
    ieChangeReward.Cancel();
    bonusBtIAA->Activate();

    // Needs a current level's report, so Setup must run while there is one.
    const GamePlayReporter& report = *MainFlowManager::CurrentLevelReporter();
    ExchangeInfo reward;
    report.rewardInfoPack->TryFindRewardInfo(rewardedCurrencyIdentity, reward);
    ShowAmount(reward, *rewardIconImg, *rewardAmountTMP);
    rewardBonusBtTMP->SetText("x" + report.bonus.ToString());
}

void UiMenuWin::IAABonus() {
    // Keeps a paid bonus from starting another ad; a reward from an ad already asked for is
    // checked again in ApplyBonus.
    if (isBonus) return;
    PluginSys::IAASys::IAAAPI::ShowAdRewarded(iaaBonusIdentity.IdKey(),
                                              [self = Ref<UiMenuWin>(this)] { self->ApplyBonus(); }, {});
}

void UiMenuWin::ApplyBonus() {
    // A reward that comes after the menu has been left would land in the next level's report, and a second one for
    // the same bonus would pay it twice.
    if (!isSetup || isBonus) return;
    isBonus = true;
    bonusBtIAA->Deactive();

    const GamePlayReporter& report = *MainFlowManager::CurrentLevelReporter();
    ExchangeInfo reward;
    if (!report.rewardInfoPack->TryFindRewardInfo(rewardedCurrencyIdentity, reward)) return;
    const int64_t amount = reward.amount, bonus = report.bonus;
    // Only the difference is paid: with an amount of 100 and a bonus of 3 the extra is 200, and
    // the text counts from 100 to 300.
    const ExchangeInfo extra{rewardedCurrencyIdentity, amount * (bonus - 1)};
    report.rewardInfoPack->AddRewardInfo(extra);
    // The level's pack was paid with the win: the extra is paid now, in case the game ends before the menu does.
    GameCoreSys::GameFoundation::RewardManager::Instance()->Reward(report.rewardInfoPack->rewardName, true, {extra});
    CountUp(amount, amount * bonus);
    onBonus.Raise();
}

void UiMenuWin::CountUp(int64_t from, int64_t to) {
    // Both tweens use the unscaled clock, so a changed time scale does not slow or stop them.
    const Tween swelling{.duration = rewardBonusFxPunchTime, .ease = Ease::Linear, .clock = Clock::Unscaled};
    TweenValue(*this, 0, 1, swelling, [this](float t) {
        // Half a sine wave: where the curve gives 0 or 1 the scale is 1, and at 0.5 it peaks at
        // 1.25. The curve should end at 0 or 1, or the text keeps a wrong size.
        rewardAmountTMP->Owner().SetLocalScale(Vec3(1 + 0.25f * std::sin(pi * rewardBonusFxAC.Evaluate(t))));
    });

    ieChangeReward.Cancel();
    const Tween counting{.duration = rewardBonusFxTime, .ease = Ease::Linear, .clock = Clock::Unscaled};
    ieChangeReward = TweenValue(*this, 0, 1, counting, [this, from, to](float t) {
        // Scaled as a double, because a float loses digits in large amounts. The cast drops the
        // fraction: from 100 to 300 at t = 0.333 it shows 166, and at t = 1 exactly 300.
        rewardAmountTMP->SetText(std::to_string(from + static_cast<int64_t>(static_cast<double>(to - from) * t)));
    });
}

void UiMenuWin::OnClick_BackBt() {
    GoHomeThroughAdGate(AdKey::Win_Home);
}

void UiMenuWin::Close(bool isSwitch, bool isBack) {
    // Cleared before the base class closes the panel, so that whatever the closing sets off finds
    // the menu disarmed.
    isSetup = isBonus = false;
    AUiPanel::Close(isSwitch, isBack);
}

}  // namespace GameFlows::MainFlow::Ui
