#pragma once

#include "framework/core/IInitializable.h"
#include "framework/core/Prelude.h"

namespace MySystem::UiSys {

/// The control for one setting. Giving it a value raises no event.
class AUiSettingOption : public Component, public virtual IInitializable {
public:
    void Initialize() override { isInitialized = true; }
    virtual void Initialize(bool /*value*/) {}
    virtual void Initialize(int /*value*/) {}
    virtual void UiUpdate() {}
};

}  // namespace MySystem::UiSys
