/*
 * Keeps four option widgets in step with the audio, graphic and locale settings. Opening loads the
 * current values into the widgets and then subscribes to their change events; closing
 * unsubscribes. Each handler writes straight through to its manager or data, so there is no
 * separate step to apply or cancel. The two sound switches each drive a pair of audio groups but
 * read their state from one group of the pair.
 */
#include "shell/menus/UiMenuSetting.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Localization.h"
#include "shell/menus/Navigation.h"
#include "shell/settings/AudioSettingManager.h"
#include "shell/settings/GraphicSettingManager.h"

namespace GameFlows::MainFlow::Ui {

using namespace SettingSys::AudioSetting;
using namespace SettingSys::Graphic;

namespace {

bool IsOn(AudioGroupType group) {
    // A group without setting data counts as off.
    const auto setting = AudioSettingData::Instance()->GetAudioGroupSettingData(group);
    return setting && setting->enable;
}

void Switch(std::initializer_list<AudioGroupType> groups, bool isOn) {
    for (const AudioGroupType group : groups)
        AudioSettingManager::Instance()->ChangeAudioGroupVolume(group, isOn ? 1 : 0);
}

}  // namespace

void UiMenuSetting::Describe(Type<UiMenuSetting>& type) {
    type.Base<AUiPanel>()
        .Field("settingOption_Audio", &UiMenuSetting::settingOption_Audio)
        .Field("settingOption_Music", &UiMenuSetting::settingOption_Music)
        .Field("settingOption_Quality", &UiMenuSetting::settingOption_Quality)
        .Field("settingOption_Language", &UiMenuSetting::settingOption_Language);
}

void UiMenuSetting::Initialized() {
    AUiPanel::Initialized();
    // Cleared first, so that entries already in the widget do not shift the list: a position in it
    // is the index that OnChangeLanguage passes to SelectLocale.
    settingOption_Language->options.clear();
    for (const auto& locale : Localization::AvailableLocales())
        settingOption_Language->options.push_back(locale.nativeName);
}

void UiMenuSetting::Open(bool isSwitch) {
    AUiPanel::Open(isSwitch);
    settingOption_Audio->Initialize(IsOn(AudioGroupType::SFX));
    settingOption_Music->Initialize(IsOn(AudioGroupType::BGM));
    settingOption_Quality->Initialize(GraphicSettingData::Instance()->qualityLevel);
    ShowLanguage();

    // Subscribed only after the values are in, so that filling the widgets is not taken for a
    // change by the player.
    settingOption_Audio->onSettingOptionChangeValueBoolEvent.Add(this, &UiMenuSetting::OnChangeAudio);
    settingOption_Music->onSettingOptionChangeValueBoolEvent.Add(this, &UiMenuSetting::OnChangeMusic);
    settingOption_Quality->onSettingOptionChangeValueIntEvent.Add(this, &UiMenuSetting::OnChangeQuality);
    settingOption_Language->onSettingOptionChangeValueIntEvent.Add(this, &UiMenuSetting::OnChangeLanguage);
}

void UiMenuSetting::Close(bool isSwitch, bool isBack) {
    AUiPanel::Close(isSwitch, isBack);
    settingOption_Audio->onSettingOptionChangeValueBoolEvent.Remove(this);
    settingOption_Music->onSettingOptionChangeValueBoolEvent.Remove(this);
    settingOption_Quality->onSettingOptionChangeValueIntEvent.Remove(this);
    settingOption_Language->onSettingOptionChangeValueIntEvent.Remove(this);
}

void UiMenuSetting::OnClick_BackBt() {
    // The base version is called by its qualified name: a plain call is virtual and would lead
    // back to this gate.
    ThroughAdGate(AdKey::Setting_back, [self = Ref<UiMenuSetting>(this)] { self->AUiPanel::OnClick_BackBt(); });
}

void UiMenuSetting::OnChangeAudio(bool isOn, bool) {
    Switch({AudioGroupType::SFX, AudioGroupType::UI}, isOn);
}

void UiMenuSetting::OnChangeMusic(bool isOn, bool) {
    Switch({AudioGroupType::BGM, AudioGroupType::Ambient}, isOn);
}

void UiMenuSetting::OnChangeQuality(int index, int) {
    // The widget's index is stored as the level itself, so its options must stand in the order of
    // the quality levels.
    GraphicSettingData::Instance()->qualityLevel = index;
    GraphicSettingManager::Instance()->UpdateQuality();
}

void UiMenuSetting::OnChangeLanguage(int index, int) {
    // Taken off while the locale is selected, so that this choice does not come back through
    // ShowLanguage to the widget that made it.
    Localization::OnSelectedLocaleChanged().Remove(this);
    Localization::SelectLocale(index);
    // The code is read back after the selection, so what is stored is the locale that is really in
    // use.
    Preferences::SetString(Localization::preferenceKey, Localization::SelectedLocale().code);
    Localization::OnSelectedLocaleChanged().Add(this, &UiMenuSetting::ShowLanguage);
}

void UiMenuSetting::ShowLanguage() {
    settingOption_Language->Initialize(Localization::SelectedLocaleIndex());
}

}  // namespace GameFlows::MainFlow::Ui
