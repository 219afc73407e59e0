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

/// Shows one object to a player who plays by touch, and another to one who does not.
class TouchSwitch : public Component {
public:
    static void Describe(Type<TouchSwitch>& type);

    Ref<SceneObject> withTouch;
    Ref<SceneObject> withoutTouch;

protected:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;
};

}  // namespace Engine
