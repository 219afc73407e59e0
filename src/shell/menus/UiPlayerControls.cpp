/*
 * Switches the "Player" input map and the cursor lock together, as this object is enabled or
 * disabled.
 */
#include "shell/menus/UiPlayerControls.h"

#include "combat/player/MPlayerController.h"
#include "combat/player/MPlayerLook.h"
#include "engine/input/InputActions.h"
#include "shell/hud/CurrentHero.h"

namespace GameFlows::MainFlow::Ui {

void UiPlayerControls::Describe(Type<UiPlayerControls>& type) {
    type.Field("inputActionAsset", &UiPlayerControls::inputActionAsset);
}

void UiPlayerControls::Hand(bool toHero) {
    const auto hero = GamePlays::CurrentHero();
    // Without an initialized hero who has control, neither the keys nor the cursor are touched,
    // whether they are being given or taken away.
    if (!hero || !hero->IsInitialized() || !hero->control_Active) return;
    InputActionMap& actions = *inputActionAsset->FindMap("Player");
    toHero ? actions.Enable() : actions.Disable();
    hero->CharacterLook()->ChangeLockCursor(toHero);
}

}  // namespace GameFlows::MainFlow::Ui
