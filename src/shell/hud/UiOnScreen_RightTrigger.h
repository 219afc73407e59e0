#pragma once

#include "engine/math/Curve.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/OnScreenControl.h"
#include "framework/core/Prelude.h"

namespace GameFlows::MainFlow::Ui {

/// Pulls a trigger by how far the stick on its object leans.
class UiOnScreen_RightTrigger : public OnScreenControl {
public:
    static void Describe(Type<UiOnScreen_RightTrigger>& type) {
        type.Base<OnScreenControl>()
            .Field("gain", &UiOnScreen_RightTrigger::gain)
            .Field("magCurve", &UiOnScreen_RightTrigger::magCurve);
    }

private:
    void OnFirstFrame() override { joystick = Owner().GetComponent<Joystick>(); }
    void OnFrame() override {
        if (joystick) SendValueToControl(magCurve.Evaluate(Length(joystick->Direction())) * gain);
    }

    float gain = 1;
    /// From the lean, 0..1, to the pull.
    Curve magCurve;
    Ref<Joystick> joystick;
};

}  // namespace GameFlows::MainFlow::Ui
