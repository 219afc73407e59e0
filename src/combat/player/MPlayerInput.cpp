/*
 * Connects the named input actions to the hero's fields, abilities and look. Initialized finds the
 * action map, disables it, binds the handlers and then lets the hero's control event enable or
 * disable the map. The move and look actions write straight into the hero's input fields, which
 * MPlayerLook reads at the control update, while ability presses set a custom condition on the
 * ability. Without an asset or a hero no handler is bound.
 */
#include "combat/player/MPlayerInput.h"

#include "combat/abilities/MJumpAbility.h"
#include "combat/abilities/MReviveAbility.h"
#include "combat/abilities/MSpeedUpAbility.h"
#include "combat/player/MPlayerController.h"
#include "combat/player/MPlayerLook.h"
#include "engine/platform/Cursor.h"

namespace MCharacterController {
namespace {

// Accepts an empty reference, since a skill slot may hold nothing.
void Press(Ref<AMCharacterCustomConditionalAbility> ability) {
    if (ability) ability->SetCustomActive(true);
}

}  // namespace

void MPlayerInput::Describe(Type<MPlayerInput>& type) {
    type.Field("lookNormalInput_Speed", &MPlayerInput::lookNormalInput_Speed)
        .Field("lookStickInput_Speed", &MPlayerInput::lookStickInput_Speed)
        .Field("inputActionAsset", &MPlayerInput::inputActionAsset)
        .Field("moveIAR", &MPlayerInput::moveIAR)
        .Field("look_NormalIAR", &MPlayerInput::look_NormalIAR)
        .Field("look_CursorIAR", &MPlayerInput::look_CursorIAR)
        .Field("speedUpIAR", &MPlayerInput::speedUpIAR)
        .Field("jumpIAR", &MPlayerInput::jumpIAR)
        .Field("switchLockCursorIAR", &MPlayerInput::switchLockCursorIAR)
        .Field("switchMovementTypeIAR", &MPlayerInput::switchMovementTypeIAR)
        .Field("reviveIAR", &MPlayerInput::reviveIAR)
        .Field("skillBasic_NormalIAR", &MPlayerInput::skillBasic_NormalIAR)
        .Field("skillBasic_CursorIAR", &MPlayerInput::skillBasic_CursorIAR)
        .Field("skill1IAR", &MPlayerInput::skill1IAR)
        .Field("skill2IAR", &MPlayerInput::skill2IAR)
        .Field("skill3IAR", &MPlayerInput::skill3IAR)
        .Field("skill4IAR", &MPlayerInput::skill4IAR);
}

void MPlayerInput::Initialized() {
    if (!inputActionAsset) return;
    playerInputActionMap = inputActionAsset->FindMap("Player");
    // Done before the hero is looked up, so the map is off even on an object that has none.
    OnActiveControl(false);

    mPlayerController = Owner().GetComponent<MPlayerController>();
    if (!mPlayerController) return;
    BindActions();
    mPlayerController->OnActiveControlEvent.Add(this, &MPlayerInput::OnActiveControl);
}

void MPlayerInput::OnActiveControl(bool value) {
    if (playerInputActionMap) value ? playerInputActionMap->Enable() : playerInputActionMap->Disable();
}

template <class Handler>
void MPlayerInput::BindValue(const InputActionReference& reference, Handler handler) {
    InputAction* action = inputActionAsset->FindAction(reference);
    if (!action) return;
    // Canceled is among the phases so that the handler also reads the value at release; without it
    // input_Movement would keep the last tilt.
    for (auto* phase : {&action->started, &action->performed, &action->canceled}) phase->Add(this, handler);
}

template <class Handler>
void MPlayerInput::BindPress(const InputActionReference& reference, Handler handler) {
    if (InputAction* action = inputActionAsset->FindAction(reference)) {
        // Bound to performed alone, so that starting and releasing the action do not count as
        // further presses.
        action->performed.Add(this, [handler](const InputAction&) { handler(); });
    }
}

void MPlayerInput::BindActions() {
    const Ref<MPlayerController> hero = mPlayerController;

    BindValue(moveIAR, [hero](const InputAction& action) { hero->input_Movement = action.ReadVec2(); });
    BindValue(look_NormalIAR,
              [this, hero](const InputAction& action) { hero->input_Look = ReadLook(action) * lookNormalInput_Speed; });
    BindValue(look_CursorIAR, [this, hero](const InputAction& action) {
        if (Cursor::IsLocked()) hero->input_Look = ReadLook(action);
    });
    // The ability is found once, here; without it the action gets no handler.
    if (hero->TryGetAbilities(mSpeedUpAbility)) {
        BindValue(speedUpIAR, [this](const InputAction& action) { mSpeedUpAbility->SetSpeedUp(action.ReadFloat()); });
    }
    if (hero->TryGetAbilities(mJumpAbility)) BindPress(jumpIAR, [this] { Press(mJumpAbility); });
    BindPress(switchLockCursorIAR, [hero] { hero->CharacterLook()->SwitchLockCursor(); });
    BindPress(switchMovementTypeIAR, [hero] { hero->SwitchMovementType(); });
    if (hero->TryGetAbilities(mReviveAbility)) BindPress(reviveIAR, [this] { Press(mReviveAbility); });

    // The slots are read at each press, since a level fills them after the set-up.
    BindPress(skillBasic_NormalIAR, [hero] { Press(hero->SkillBasic()); });
    BindPress(skillBasic_CursorIAR, [hero] {
        if (Cursor::IsLocked()) Press(hero->SkillBasic());
    });
    BindPress(skill1IAR, [hero] { Press(hero->Skill1()); });
    BindPress(skill2IAR, [hero] { Press(hero->Skill2()); });
    BindPress(skill3IAR, [hero] { Press(hero->Skill3()); });
    BindPress(skill4IAR, [hero] { Press(hero->Skill4()); });
}

// Makes a rate from a mouse's delta. At 60 frames a second, 16 pixels in a frame give 16; at 120
// the same sweep is 8 a frame, divided by 0.5, and gives 16 again. A frame time of zero gives no
// look instead of a division by zero. A stick's value is a rate already, so it is just scaled by
// its speed.
Vec2 MPlayerInput::ReadLook(const InputAction& action) const {
    if (!action.IsDelta()) return action.ReadVec2() * lookStickInput_Speed;
    // The look multiplies by the frame time. As a rate, one sweep of the mouse turns as far at any frame rate.
    return Time::Delta() > 0 ? action.ReadVec2() / (60 * Time::Delta()) : Vec2(0);
}

}  // namespace MCharacterController
