/*
 * Declares the settings panel, whose change handlers are attached to its option widgets while it
 * is open.
 */
#pragma once

#include "shell/ui/AUiPanel.h"
#include "shell/ui/UiSettingOption_SwitchText.h"

namespace GameFlows::MainFlow::Ui {

/// Sound, music, picture quality and language. A change takes effect at once.
class UiMenuSetting : public UiSys::AUiPanel {
public:
    static void Describe(Type<UiMenuSetting>& type);

    void Initialized() override;
    void Open(bool isSwitch) override;
    void Close(bool isSwitch, bool isBack) override;
    void OnClick_BackBt() override;

private:
    // The second argument of each handler is part of the event's signature; the handlers act on
    // the new value alone.
    void OnChangeAudio(bool isOn, bool wasOn);
    void OnChangeMusic(bool isOn, bool wasOn);
    void OnChangeQuality(int index, int oldIndex);
    void OnChangeLanguage(int index, int oldIndex);
    void ShowLanguage();

    // One widget class serves all four: sound and music use its bool event, quality and language
    // its int event.
    Ref<UiSys::UiSettingOption_SwitchText> settingOption_Audio, settingOption_Music, settingOption_Quality,
        settingOption_Language;
};

}  // namespace GameFlows::MainFlow::Ui
