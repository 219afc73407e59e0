#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace Engine {

class InputActionAsset;
class SceneObject;
class UiLayout;

/// The control that the keys and the gamepad work. Only controls that a pointer could reach can be selected, so a
/// popup with a backdrop holds the selection without being told to.
class UiSelection {
public:
    Ref<SceneObject> Selected() const { return selected; }
    /// True from the first key until the next press of a pointer.
    bool IsShown() const { return isShown; }

    void Select(Ref<SceneObject> object);
    /// Selects the nearest control that lies that way from `from`, if there is one.
    void Step(const UiLayout& layout, SceneObject& from, Vec2 direction);
    /// Moves a selection that can no longer be used to the preferred control.
    void Settle(const UiLayout& layout);

    void Update(InputActionAsset& actions);

private:
    /// The step that a held direction makes in this frame, or zero.
    Vec2 TakeStep(Vec2 pressed, Vec2 held);
    void PressShortcuts(InputActionAsset& actions);

    Ref<SceneObject> selected;
    bool isShown = false;
    Vec2 heldDirection{0};
    float untilRepeat = 0;
};

}  // namespace Engine
