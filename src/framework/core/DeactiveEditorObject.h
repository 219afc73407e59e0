#pragma once

#include "framework/core/Prelude.h"

namespace MySystem {

/// Keeps an object that is tagged "EditorOnly" switched off in the running game.
class DeactiveEditorObject : public Component {
    void OnCreate() override { OnEnable(); }
    void OnEnable() override {
        if (Owner().Tag() == "EditorOnly") Owner().SetActive(false);
    }
};

}  // namespace MySystem
