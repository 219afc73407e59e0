#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/OnScreenControl.h"
#include "framework/core/Prelude.h"

namespace GameFlows::MainFlow::Ui {

/// Sends each movement of a drag, in pixels with y up. Of two fingers, it follows the later.
class UiOnScreen_RightJoystick : public OnScreenControl, public IDragHandler {
public:
    static void Describe(Type<UiOnScreen_RightJoystick>& type) {
        type.Base<OnScreenControl>().Field("screenWidthTravel", &UiOnScreen_RightJoystick::screenWidthTravel);
    }

    void OnBeginDrag(const PointerEvent& event) override {
        pointerId = event.pointerId;
        point = event.position;
    }
    void OnDrag(const PointerEvent& event) override {
        if (event.pointerId != pointerId) return;
        const float gain = screenWidthTravel > 0 ? screenWidthTravel / static_cast<float>(Screen::Size().x) : 1;
        SendValueToControl((event.position - point) * Vec2(gain, -gain));
        point = event.position;
    }
    void OnEndDrag(const PointerEvent&) override { SendDefaultValueToControl(); }

private:
    /// What a drag across the whole screen adds up to, so that it is the same on every screen. 0 sends plain pixels.
    float screenWidthTravel = 0;
    int pointerId = 0;
    Vec2 point{0};
};

}  // namespace GameFlows::MainFlow::Ui
