#pragma once

#include "framework/core/Prelude.h"

namespace GameFlows::MainFlow::Ui {

/// Buttons that win or lose the level, shown only in test mode and in development builds.
class UiGameplayTest : public Component {
public:
    static void Describe(Type<UiGameplayTest>& type);

    void OnClickTest_WinBt();
    void OnClickTest_LoseBt();

private:
    void OnEnable() override { FollowRule(); }
    void OnDisable() override { FollowRule(); }
    void FollowRule();
};

}  // namespace GameFlows::MainFlow::Ui
