#pragma once

#include "engine/ui/OnScreenControl.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/core/Prelude.h"

namespace MCharacterController {
class AMCharacterSkillAbility;
class MPlayerController;
}  // namespace MCharacterController

namespace GameFlows::MainFlow::Ui::GamePlays {

/// Shows and presses the skill in one of the hero's slots. It looks the skill up whenever it is enabled, and hides
/// itself when there is none.
class UiGamePlaySkillButton : public OnScreenControl, public IPointerHandler {
public:
    static void Describe(Type<UiGamePlaySkillButton>& type);

    bool SkillCooldownReady() const;
    void SkillUpdate();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { SendDefaultValueToControl(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCooldownEnd();

    int skillSlotIndex = -1;
    Ref<UiImage> iconImg;
    /// Shown while the skill cools down, with the share that has passed and the seconds that are left.
    Ref<SceneObject> cooldownObj;
    Ref<UiImage> cooldownImg;
    Ref<UiText> cooldownTMP;

    Ref<MCharacterController::MPlayerController> mPlayerController;
    Ref<MCharacterController::AMCharacterSkillAbility> mCharacterSkillAbility;
};

/// Wakes the skill buttons among its children whenever it is enabled, so that one which hid itself looks again.
class UiGamePlaySkillButtons : public Component {
private:
    void OnEnable() override;
};

}  // namespace GameFlows::MainFlow::Ui::GamePlays
