/*
 * Binds a currency's displayed balance, its icon and an optional button to the life of the
 * component. Enabling subscribes to the wallet, draws the present value and starts the icon load;
 * disabling takes the handlers off again. Later changes arrive through the wallet's display event,
 * which serves all currencies and is filtered here.
 */
#include "economy/wallet/UiWalletBalanceDisplay.h"

#include "economy/wallet/WalletManager.h"

namespace MySystem::GameCoreSys::GameFoundation::Ui {

void UiWalletBalanceDisplay::Describe(Type<UiWalletBalanceDisplay>& type) {
    type.Field("currencyIdentity", &UiWalletBalanceDisplay::currencyIdentity)
        .Field("loadIcon", &UiWalletBalanceDisplay::loadIcon)
        .Field("iconImg", &UiWalletBalanceDisplay::iconImg)
        .Field("amount_TMP", &UiWalletBalanceDisplay::amount_TMP)
        .Field("onClickWalletBtEvent", &UiWalletBalanceDisplay::onClickWalletBtEvent);
}

void UiWalletBalanceDisplay::OnEnable() {
    if (const Ref<WalletData> wallet = WalletData::Instance(); wallet && WalletManager::Instance()->IsInitialized()) {
        wallet->OnUpdateDisplayWalletBalance.Add(this, &UiWalletBalanceDisplay::Instance_OnUpdateDisplayWalletBalance);
        // The event reports only later changes, so the current value has to be drawn once by hand.
        if (WalletData::Entry entry; wallet->TryFindWalletBalanceData(currencyIdentity, entry)) UiUpdate(*entry);
    }
    if (loadIcon) LoadIcon();
    // Looked up at each enabling and kept, so that OnDisable detaches from the same button.
    walletBt = Owner().GetComponent<UiButton>();
    if (walletBt) walletBt->onClick.Add(this, &UiWalletBalanceDisplay::OnClick_WalletBt);
}

void UiWalletBalanceDisplay::OnDisable() {
    if (const Ref<WalletData> wallet = WalletData::Instance()) wallet->OnUpdateDisplayWalletBalance.Remove(this);
    if (walletBt) walletBt->onClick.Remove(this);
}

void UiWalletBalanceDisplay::LoadIcon() {
    std::shared_ptr<CurrencyInfoAsset> info;
    Property icon;
    if (!WalletManager::TryFindCurrencyInfoAsset(currencyIdentity, info)) return;
    if (!info->TryGetProperties("Icon Medium", icon)) return;
    // The sprite may arrive later, so the image is checked inside the callback and not before the
    // load.
    icon.LoadAsync<Sprite>(*this, [this](std::shared_ptr<Sprite> sprite) {
        if (iconImg) iconImg->SetSprite(std::move(sprite));
    });
}

void UiWalletBalanceDisplay::Instance_OnUpdateDisplayWalletBalance(const WalletBalanceData& entry, int64_t) {
    if (entry.Id() == currencyIdentity.Id()) UiUpdate(entry);
}

// Shows displayBalance and not balance, so the text can trail while an amount is still being
// counted up.
void UiWalletBalanceDisplay::UiUpdate(const WalletBalanceData& entry) {
    if (amount_TMP) amount_TMP->SetText(std::to_string(entry.displayBalance));
}

}  // namespace MySystem::GameCoreSys::GameFoundation::Ui
