#pragma once

#include "engine/render/Light.h"
#include "framework/core/Prelude.h"

namespace MySystem {

/// Keeps its object's light on only while the player is near. It removes itself when there is no player to be found.
class LightOptimize : public Component {
public:
    static void Describe(Type<LightOptimize>& type);

    /// Metres.
    float availableDistance = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float Distance = 0;
    Ref<Light> Lightcomponent;
    Ref<SceneObject> Player;
};

}  // namespace MySystem
