#pragma once

#include "engine/ui/UiButton.h"
#include "shell/ui/UiButtonActive.h"

namespace MySystem::UiSys {

/// A button that can be pressed exactly while a rewarded advertisement is ready.
class UiButtonIAARewarded : public UiButtonActive {
public:
    static void Describe(Type<UiButtonIAARewarded>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// False when there is no advertising manager or no button.
    bool RefreshInteractable();

    bool autoInteractable = true;
    /// Empty is the one on this object.
    Ref<UiButton> button;
    Job rxAutoInteractable;
};

}  // namespace MySystem::UiSys
