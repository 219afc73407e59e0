#pragma once

#include <memory>

#include "engine/input/InputActions.h"
#include "framework/core/Prelude.h"

namespace MCharacterController {

class MJumpAbility;
class MPlayerController;
class MReviveAbility;
class MSpeedUpAbility;

/// Binds the "Player" actions to the hero, and switches them with his control. An action that is not named, or that
/// has no ability to go to, does nothing. The "Cursor" actions count only while the cursor is locked.
class MPlayerInput : public Component {
public:
    static void Describe(Type<MPlayerInput>& type);

    /// Switches the actions off. However often it is called, each is bound once.
    void Initialized();

private:
    /// `handler` gets every change of the action's value.
    template <class Handler>
    void BindValue(const InputActionReference& reference, Handler handler);
    template <class Handler>
    void BindPress(const InputActionReference& reference, Handler handler);
    void BindActions();
    Vec2 ReadLook(const InputAction& action) const;
    void OnActiveControl(bool value);

    std::shared_ptr<InputActionAsset> inputActionAsset;
    InputActionReference moveIAR, look_NormalIAR, look_CursorIAR, speedUpIAR, jumpIAR;
    InputActionReference switchLockCursorIAR, switchMovementTypeIAR, reviveIAR;
    InputActionReference skillBasic_NormalIAR, skillBasic_CursorIAR, skill1IAR, skill2IAR, skill3IAR, skill4IAR;
    float lookNormalInput_Speed = 100;
    /// Units of look input from a stick at full tilt. A mouse or a finger gives one for each 60 pixels a second.
    float lookStickInput_Speed = 1;

    Ref<MPlayerController> mPlayerController;
    Ref<MSpeedUpAbility> mSpeedUpAbility;
    Ref<MJumpAbility> mJumpAbility;
    Ref<MReviveAbility> mReviveAbility;
    /// Lives as long as the asset.
    InputActionMap* playerInputActionMap = nullptr;
};

}  // namespace MCharacterController
