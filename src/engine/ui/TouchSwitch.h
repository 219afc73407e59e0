#pragma once

#include "engine/scene/Component.h"

namespace Engine {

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
