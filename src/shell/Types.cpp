#include "shell/Types.h"

#include "engine/data/TypeRegistry.h"
#include "shell/app/GameManager.h"
#include "shell/app/PluginManager.h"
#include "shell/app/StoreSettings.h"
#include "shell/settings/AudioSettingManager.h"
#include "shell/settings/GraphicSettingManager.h"
#include "shell/settings/SettingManager.h"
#include "shell/ui/MyScrollSnapRect.h"
#include "shell/ui/UiButtonActive.h"
#include "shell/ui/UiButtonAnim_Scale.h"
#include "shell/ui/UiButtonIAARewarded.h"
#include "shell/ui/UiButtonInvoke.h"
#include "shell/ui/UiManager.h"
#include "shell/ui/UiSettingOption_SwitchText.h"

namespace MySystem {

void RegisterShellTypes(Engine::TypeRegistry& types) {
    types.Add<GameManager>();
    types.Add<PluginSys::PluginManager>();
    types.Add<StoreSettings>();
    types.Add<SettingSys::AudioSetting::AudioSettingManager>();
    types.Add<SettingSys::Graphic::GraphicSettingManager>();
    types.Add<SettingSys::SettingManager>();
    types.Add<UiSys::UiManager>();
    types.Add<UiSys::UiButtonActive>();
    types.Add<UiSys::UiButtonIAARewarded>();
    types.Add<UiSys::UiButtonInvoke>();
    types.Add<UiSys::UiSettingOption_SwitchText>();
    types.Add<UiSys::UiButtonAnim_Scale>();
    types.Add<UiSys::MyScrollSnapRect>();
}

}  // namespace MySystem
