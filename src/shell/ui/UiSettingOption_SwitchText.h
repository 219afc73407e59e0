#pragma once

#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "shell/ui/AUiSettingOption.h"

namespace MySystem::UiSys {

// Both carry the new value, then the old. As a switch, option 1 is on and every other is off.
using OnSettingOptionChangeValueBoolEvent = Event<bool, bool>;
using OnSettingOptionChangeValueIntEvent = Event<int, int>;

/// Steps through a list of texts. Every step raises both events, even one that an end of the list stops.
class UiSettingOption_SwitchText : public AUiSettingOption {
public:
    static void Describe(Type<UiSettingOption_SwitchText>& type);

    void Initialize() override;
    void Initialize(bool value) override { Initialize(value ? 1 : 0); }
    void Initialize(int value) override;
    void UiUpdate() override;

    /// Forward, and round at the end whatever `reorder` says.
    void OnClick_SwitchBt() { Step(1, true); }
    void OnClick_NextBt() { Step(1, reorder); }
    void OnClick_PrevBt() { Step(-1, reorder); }

    int OptionIndex() const { return optionIndex; }

    /// Whether a step past either end wraps round.
    bool reorder = true;
    std::vector<std::string> options;
    OnSettingOptionChangeValueBoolEvent onSettingOptionChangeValueBoolEvent;
    OnSettingOptionChangeValueIntEvent onSettingOptionChangeValueIntEvent;

protected:
    void OnFirstFrame() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    int LastIndex() const { return static_cast<int>(options.size()) - 1; }
    void Step(int direction, bool wraps);

    Ref<UiText> optionTMP;
    Ref<UiButton> switchBt, nextBt, prevBt;
    int optionIndex = 0;
};

}  // namespace MySystem::UiSys
