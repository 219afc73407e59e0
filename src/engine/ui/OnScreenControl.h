#pragma once

#include <string>

#include "engine/ui/UiHandlers.h"

namespace Engine {

/// The base of widgets that stand in for a control of a device. Disabling one lets go of the control.
class OnScreenControl : public Component {
public:
    static void Describe(Type<OnScreenControl>& type);
    void OnLoaded() const;

    /// For example "<Gamepad>/leftStick". Empty sends nothing.
    std::string controlPath;

protected:
    void SendValueToControl(Vec2 value);
    void SendValueToControl(float value) { SendValueToControl(Vec2(value, 0)); }
    void SendDefaultValueToControl() { SendValueToControl(0.0f); }

    void OnDisable() override { SendDefaultValueToControl(); }
};

/// Holds its control down for as long as it is pressed.
class OnScreenButton : public OnScreenControl, public IPointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override { SendValueToControl(1.0f); }
    void OnPointerUp(const PointerEvent&) override { SendDefaultValueToControl(); }
};

}  // namespace Engine
