#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/core/Prelude.h"

namespace MySystem {

/// A developer's aid, which no shipped scene has: F1 loads the first scene again.
class BuildManager : public Component {
    void OnFrame() override {
        if (Input::WasPressed("f1")) Scenes::Load(Scenes::KeyOf(0));
    }
};

}  // namespace MySystem
