#pragma once

#include "economy/wallet/WalletBalanceData.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace MySystem::GameCoreSys::GameFoundation::Ui {

using OnClickWalletBtEvent = Event<const CurrencyIdentity&>;

/// Shows one currency's displayed balance and icon. Enabled before the wallet has started, it shows nothing until it is
/// enabled again.
class UiWalletBalanceDisplay : public Component {
public:
    static void Describe(Type<UiWalletBalanceDisplay>& type);

    /// Raised by the button on its own object, if there is one.
    OnClickWalletBtEvent onClickWalletBtEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnClick_WalletBt() { onClickWalletBtEvent.Raise(currencyIdentity); }
    virtual void Instance_OnUpdateDisplayWalletBalance(const WalletBalanceData& entry, int64_t displayValue);
    virtual void UiUpdate(const WalletBalanceData& entry);

private:
    void LoadIcon();

    CurrencyIdentity currencyIdentity;
    bool loadIcon = true;
    Ref<UiImage> iconImg;
    Ref<UiText> amount_TMP;

    Ref<UiButton> walletBt;
};

}  // namespace MySystem::GameCoreSys::GameFoundation::Ui
