#pragma once

#include "engine/ui/UiHandlers.h"
#include "engine/ui/UiStyle.h"

namespace Engine {

/// A control that can be pointed at, pressed, and reached with the arrow keys.
class UiSelectable : public Component, public IPointerHandler, public ISelectHandler {
public:
    static void Describe(Type<UiSelectable>& type);

    /// Also false under a canvas group that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    /// How it and its children are tinted for being hovered, pressed or locked.
    UiMaterial CurrentLook() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnMove(Vec2 direction) override;

    bool interactable = true;
    /// False keeps the selection away, for controls that are shown while the same keys steer the hero.
    bool navigable = true;
    /// Where the selection starts. Of several the foremost counts; without one it starts on the first control that can
    /// be reached.
    bool preferred = false;

protected:
    void OnDisable() override;

private:
    bool isHovered = false;
    bool isPressed = false;
};

}  // namespace Engine
