/*
 * Helpers that menus share to draw catalog entries and to buy skills. Both Show functions get
 * their pictures through LoadIcon, which starts a load and returns before the sprite is needed.
 */
#include "shell/menus/CatalogViews.h"

#include "economy/exchange/PaymentManager.h"
#include "economy/skills/SkillManager.h"
#include "economy/wallet/WalletManager.h"

namespace GameFlows::MainFlow::Ui {

using namespace GameCoreSys::GameFoundation;
using GameCores::SkillSys::SkillManager;

namespace {

// True means that the element has the property, not that its picture has loaded.
bool LoadIcon(const ACatalogElementInfoAsset& element, std::string_view key, UiImage& icon) {
    Property property;
    if (!element.TryGetProperties(key, property)) return false;
    property.LoadAsync<Sprite>(icon, [&icon](std::shared_ptr<Sprite> sprite) {
        if (sprite) icon.SetSprite(std::move(sprite));
    });
    return true;
}

}  // namespace

void ShowAmount(const ExchangeInfo& line, UiImage& icon, UiText& amount) {
    std::shared_ptr<CurrencyInfoAsset> currency;
    // For an unknown currency the icon stays as it was, but the amount is still written.
    if (WalletManager::TryFindCurrencyInfoAsset(line.currencyIdentity, currency))
        LoadIcon(*currency, "Icon Medium", icon);
    amount.SetText(line.amount.ToString());
}

void ShowSkillIcon(const SkillInfoAsset* skill, UiImage& icon) {
    icon.SetEnabled(skill && LoadIcon(*skill, "Icon", icon));
}

std::shared_ptr<SkillInfoAsset> FindSkill(const SkillIdentity& skill) {
    std::shared_ptr<SkillInfoAsset> info;
    return SkillManager::Instance()->TryGetSkillInfo(skill, info) ? info : nullptr;
}

bool BuySkill(const SkillInfoAsset& skill) {
    // Payment comes first, so that a refused purchase never opens the skill.
    if (!PaymentManager::Instance()->Purchase("Skill", true, true, {skill.cost})) return false;
    SkillManager::Instance()->OpenSkill(skill);
    return true;
}

}  // namespace GameFlows::MainFlow::Ui
