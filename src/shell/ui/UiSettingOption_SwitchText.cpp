/*
 * Holds an index into options and keeps the text and the buttons in step with it. A press goes
 * through Step, which moves the index, raises both events and then calls UiUpdate. Step and
 * UiUpdate do nothing until isInitialized is set, so Initialize must come before a press can
 * count.
 */
#include "shell/ui/UiSettingOption_SwitchText.h"

namespace MySystem::UiSys {

void UiSettingOption_SwitchText::Describe(Type<UiSettingOption_SwitchText>& type) {
    using Self = UiSettingOption_SwitchText;
    type.Field("reorder", &Self::reorder)
        .Field("options", &Self::options)
        .Field("optionTMP", &Self::optionTMP)
        .Field("switchBt", &Self::switchBt)
        .Field("nextBt", &Self::nextBt)
        .Field("prevBt", &Self::prevBt)
        .Field("onSettingOptionChangeValueBoolEvent", &Self::onSettingOptionChangeValueBoolEvent)
        .Field("onSettingOptionChangeValueIntEvent", &Self::onSettingOptionChangeValueIntEvent);
}

void UiSettingOption_SwitchText::Initialize() {
    // A second call returns here, so OnFirstFrame keeps a value that Initialize(int) set earlier.
    if (isInitialized) return;
    optionIndex = 0;
    AUiSettingOption::Initialize();
    UiUpdate();
}

void UiSettingOption_SwitchText::Initialize(int value) {
    Initialize();
    optionIndex = value;
    UiUpdate();
}

void UiSettingOption_SwitchText::UiUpdate() {
    if (!isInitialized) return;
    if (prevBt) prevBt->SetInteractable(reorder || optionIndex > 0);
    if (nextBt) nextBt->SetInteractable(reorder || optionIndex < LastIndex());
    // A value past the list is pulled in: 5 with three options becomes 2.
    if (!options.empty()) optionIndex = Clamp(optionIndex, 0, LastIndex());
    if (optionTMP) optionTMP->SetText(options.empty() ? "NULL" : options[optionIndex]);
}

void UiSettingOption_SwitchText::OnEnable() {
    if (switchBt) switchBt->onClick.Add(this, &UiSettingOption_SwitchText::OnClick_SwitchBt);
    if (nextBt) nextBt->onClick.Add(this, &UiSettingOption_SwitchText::OnClick_NextBt);
    if (prevBt) prevBt->onClick.Add(this, &UiSettingOption_SwitchText::OnClick_PrevBt);
}

void UiSettingOption_SwitchText::OnDisable() {
    for (const Ref<UiButton>& button : {switchBt, nextBt, prevBt}) {
        if (button) button->onClick.Remove(this);
    }
}

void UiSettingOption_SwitchText::Step(int direction, bool wraps) {
    if (!isInitialized) return;
    const int old = optionIndex;
    optionIndex += direction;
    if (direction > 0 && optionIndex > LastIndex()) optionIndex = wraps ? 0 : LastIndex();
    if (direction < 0 && optionIndex < 0) optionIndex = wraps ? LastIndex() : 0;
    // The index has already moved but the text has not. With three options, a wrapping step from 2
    // reaches 3, becomes 0 and raises (0, 2), then (false, false).
    onSettingOptionChangeValueIntEvent.Raise(optionIndex, old);
    onSettingOptionChangeValueBoolEvent.Raise(optionIndex == 1, old == 1);
    UiUpdate();
}

}  // namespace MySystem::UiSys
