#pragma once

#include "engine/ui/Joystick.h"
#include "engine/ui/OnScreenControl.h"
#include "framework/core/Prelude.h"

namespace GameFlows::MainFlow::Ui {

/// Sends the direction of the stick on its object.
class UiOnScreen_LeftJoystick : public OnScreenControl {
public:
    static void Describe(Type<UiOnScreen_LeftJoystick>& type) {
        type.Base<OnScreenControl>().Field("gain", &UiOnScreen_LeftJoystick::gain);
    }

private:
    void OnFirstFrame() override { joystick = Owner().GetComponent<Joystick>(); }
    void OnFrame() override {
        if (joystick) SendValueToControl(joystick->Direction() * gain);
    }

    /// At 2, half a lean is already a full one.
    float gain = 2;
    Ref<Joystick> joystick;
};

}  // namespace GameFlows::MainFlow::Ui
