#include "shell/Types.h"

#include "engine/data/TypeRegistry.h"
#include "shell/app/GameManager.h"
#include "shell/app/PluginManager.h"
#include "shell/app/StoreSettings.h"
#include "shell/settings/AudioSettingManager.h"
#include "shell/settings/GraphicSettingManager.h"
#include "shell/settings/SettingManager.h"

namespace MySystem {

void RegisterShellTypes(Engine::TypeRegistry& types) {
    types.Add<GameManager>();
    types.Add<PluginSys::PluginManager>();
    types.Add<StoreSettings>();
    types.Add<SettingSys::AudioSetting::AudioSettingManager>();
    types.Add<SettingSys::Graphic::GraphicSettingManager>();
    types.Add<SettingSys::SettingManager>();
}

}  // namespace MySystem
