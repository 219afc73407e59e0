#pragma once

#include "framework/core/Prelude.h"

namespace GameFlows::MainFlow::Ui {

/// Writes the number of the current level, as the player counts, into the text on its object.
class UiLevelLabel : public Component {
public:
    static void Describe(Type<UiLevelLabel>& type);

private:
    /// In every frame, since the home menu opens before its level has been chosen.
    void OnAfterFrame() override;

    std::string format = "{0}";

    std::optional<int> shownIndex;
};

}  // namespace GameFlows::MainFlow::Ui
