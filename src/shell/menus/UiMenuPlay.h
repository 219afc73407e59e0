#pragma once

#include "shell/ui/AUiPanel.h"

namespace GameFlows::MainFlow::Ui {

/// The panel of a running level, which carries the heads-up display.
class UiMenuPlay : public UiSys::AUiPanel {
public:
    static void Describe(Type<UiMenuPlay>& type);

    /// Does nothing once the level is won or lost.
    void OnClick_PauseBt();
};

}  // namespace GameFlows::MainFlow::Ui
