/*
 * Copies the hero's hit points into two sliders, a number and a low-health sign after each frame.
 * Without a hero, everything keeps its last state.
 */
#include "shell/hud/UiHeroHealth.h"

#include "combat/player/MPlayerController.h"
#include "shell/hud/CurrentHero.h"

namespace GameFlows::MainFlow::Ui::GamePlays {

void UiHeroHealth::Describe(Type<UiHeroHealth>& type) {
    type.Field("healthSlider", &UiHeroHealth::healthSlider)
        .Field("lostSlider", &UiHeroHealth::lostSlider)
        .Field("amountTMP", &UiHeroHealth::amountTMP)
        .Field("lowObj", &UiHeroHealth::lowObj)
        .Field("lowShare", &UiHeroHealth::lowShare)
        .Field("catchUpSpeed", &UiHeroHealth::catchUpSpeed);
}

void UiHeroHealth::OnEnable() {
    // The next update lifts it straight to the current share, so no old loss is shown.
    lostSlider->SetValue(0);
}

void UiHeroHealth::OnAfterFrame() {
    const auto hero = CurrentHero();
    if (!hero) return;
    const float share = hero->CurrentHpPercent();
    healthSlider->SetValue(share);
    // After a drop from 0.8 to 0.5 at a speed of 0.25, it catches up in 1.2 s; healing past it
    // lifts it at once.
    lostSlider->SetValue(std::max(share, lostSlider->Value() - catchUpSpeed * Time::Delta()));
    // Rounded up, so that a hero who still stands never reads 0.
    amountTMP->SetText(std::to_string(RoundToInt(std::ceil(hero->CurrentHp()))));
    lowObj->SetActive(share < lowShare);
}

}  // namespace GameFlows::MainFlow::Ui::GamePlays
