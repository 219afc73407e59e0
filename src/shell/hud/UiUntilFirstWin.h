#pragma once

#include "framework/core/Prelude.h"

namespace GameFlows::MainFlow::Ui {

/// Shows an object, such as the help for the keys, only until the player's first won level, as the saved progress
/// tells. From then on it leaves that room to the fight, in this launch and the later ones.
class UiUntilFirstWin : public Component {
public:
    static void Describe(Type<UiUntilFirstWin>& type);

private:
    /// At each opening of the level's menu, which comes once its level has been chosen.
    void OnEnable() override;

    Ref<SceneObject> shown;
};

}  // namespace GameFlows::MainFlow::Ui
