#pragma once

#include "framework/core/IActivable.h"
#include "framework/core/Prelude.h"

namespace GameFlows::MainFlow::Ui::MenuHero {

class UiMenuHero;

enum class TabType { None, Skill, Suit };

/// One page of the hero screen.
class AHeroTab : public Component, public IActivable {
public:
    static void Describe(Type<AHeroTab>& type) {
        type.Field("tabType", &AHeroTab::tabType).Field("tabObj", &AHeroTab::tabObj);
    }

    bool Active() const override { return tabObj->IsActiveSelf(); }
    void SetActive(bool value) override { tabObj->SetActive(value); }
    void Activate() override { SetActive(true); }
    void Deactive() override { SetActive(false); }

    virtual void Initialized(Ref<UiMenuHero> menu) {
        uiMenuHero = menu;
        Deactive();
    }
    /// Whenever the menu is given a tab to show, this one or another.
    virtual void Setup() {}
    virtual void Clear() {}
    virtual void UiUpdate() {}

protected:
    TabType tabType = TabType::None;
    Ref<SceneObject> tabObj;
    Ref<UiMenuHero> uiMenuHero;
};

/// The place for a page of suits, of which there are none.
class HeroTabSuit : public AHeroTab {};

}  // namespace GameFlows::MainFlow::Ui::MenuHero
