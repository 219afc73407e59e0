#pragma once

#include <memory>

#include "framework/core/Prelude.h"

namespace Engine {
class InputActionAsset;
}

namespace GameFlows::MainFlow::Ui {

/// Lets the hero have the keys and the cursor only while this object is shown. He keeps his control when a level ends,
/// and without this a click on the screen that follows would be a punch.
class UiPlayerControls : public Component {
public:
    static void Describe(Type<UiPlayerControls>& type);

private:
    void OnEnable() override { Hand(true); }
    void OnDisable() override { Hand(false); }
    void Hand(bool toHero);

    std::shared_ptr<InputActionAsset> inputActionAsset;
};

}  // namespace GameFlows::MainFlow::Ui
