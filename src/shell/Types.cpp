/*
 * Joins the shell to the rest of the program in two steps. One function enters the shell's types
 * in the type registry. The other hands the ad and audio modules callbacks through which they ask
 * about the current panel, the level reached and the player's settings. The callbacks capture
 * nothing and look up their object at each call, so they can be connected before those objects
 * exist and never hold on to an old one.
 */
#include "shell/Types.h"

#include "ads/core/IAAAPI.h"
#include "elements/audio/AudioManager.h"
#include "engine/data/TypeRegistry.h"
#include "shell/app/BuildManager.h"
#include "shell/app/GameLoaderManager.h"
#include "shell/app/GameManager.h"
#include "shell/app/PluginManager.h"
#include "shell/flow/LoadFlowManager.h"
#include "shell/flow/MainFlowManager.h"
#include "shell/hero/HeroTabSkill.h"
#include "shell/hero/UiMenuHero.h"
#include "shell/hud/UiEnemyPointer.h"
#include "shell/hud/UiGamePlaySkillButton.h"
#include "shell/hud/UiHeroHealth.h"
#include "shell/hud/UiLevelLabel.h"
#include "shell/hud/UiLevelProgress.h"
#include "shell/hud/UiOnScreen_LeftJoystick.h"
#include "shell/hud/UiOnScreen_RightJoystick.h"
#include "shell/hud/UiOnScreen_RightTrigger.h"
#include "shell/hud/UiUntilFirstWin.h"
#include "shell/menus/UiGameplayTest.h"
#include "shell/menus/UiMenuHome.h"
#include "shell/menus/UiMenuLevelCompleted.h"
#include "shell/menus/UiMenuLevelFailed.h"
#include "shell/menus/UiMenuPause.h"
#include "shell/menus/UiMenuPlay.h"
#include "shell/menus/UiMenuSetting.h"
#include "shell/menus/UiMenuShop.h"
#include "shell/menus/UiMenuWinChest.h"
#include "shell/menus/UiMenuWinSkill.h"
#include "shell/menus/UiPlayerControls.h"
#include "shell/menus/UiPopupNotification.h"
#include "shell/menus/UiPopupQuit.h"
#include "shell/menus/UiPopupRate.h"
#include "shell/settings/AudioSettingManager.h"
#include "shell/settings/GraphicSettingManager.h"
#include "shell/settings/SettingData.h"
#include "shell/settings/SettingManager.h"
#include "shell/ui/MyScrollSnapRect.h"
#include "shell/ui/UiButtonActive.h"
#include "shell/ui/UiButtonAnim_Scale.h"
#include "shell/ui/UiButtonIAARewarded.h"
#include "shell/ui/UiButtonInvoke.h"
#include "shell/ui/UiManager.h"
#include "shell/ui/UiSaveNotice.h"
#include "shell/ui/UiSettingOption_SwitchText.h"

namespace MySystem {

// A new shell type needs an entry here and a header that declares it. Some types, such as
// `UiWinChest` and `HeroTabSuit`, have no include line of their own and arrive through another
// header.
void RegisterShellTypes(Engine::TypeRegistry& types) {
    types.Add<GameManager>();
    types.Add<PluginSys::PluginManager>();
    types.Add<SettingSys::AudioSetting::AudioSettingManager>();
    types.Add<SettingSys::Graphic::GraphicSettingManager>();
    types.Add<SettingSys::SettingManager>();
    types.Add<UiSys::UiManager>();
    types.Add<UiSys::UiButtonActive>();
    types.Add<UiSys::UiButtonIAARewarded>();
    types.Add<UiSys::UiButtonInvoke>();
    types.Add<UiSys::UiSettingOption_SwitchText>();
    types.Add<UiSys::UiButtonAnim_Scale>();
    types.Add<UiSys::UiSaveNotice>();
    types.Add<UiSys::MyScrollSnapRect>();

    using namespace GameFlows;
    // The directive above lets the names from here on drop their `GameFlows` prefix.
    types.Add<BuildManager>();
    types.Add<GameLoaderManager>();
    types.Add<LoadFlowManager>();
    types.Add<MainFlow::MainFlowManager>();
    types.Add<MainFlow::Ui::UiGameplayTest>();
    types.Add<MainFlow::Ui::UiMenuHome>();
    types.Add<MainFlow::Ui::UiMenuLevelCompleted>();
    types.Add<MainFlow::Ui::UiMenuLevelFailed>();
    types.Add<MainFlow::Ui::UiMenuPause>();
    types.Add<MainFlow::Ui::UiMenuPlay>();
    types.Add<MainFlow::Ui::UiMenuSetting>();
    types.Add<MainFlow::Ui::UiMenuShop>();
    types.Add<MainFlow::Ui::UiMenuWinChest>();
    types.Add<MainFlow::Ui::UiMenuWinSkill>();
    types.Add<MainFlow::Ui::UiPlayerControls>();
    types.Add<MainFlow::Ui::UiPopupNotification>();
    types.Add<MainFlow::Ui::UiPopupQuit>();
    types.Add<MainFlow::Ui::UiPopupRate>();
    types.Add<MainFlow::Ui::UiWinChest>();
    types.Add<MainFlow::Ui::UiWinSkill>();
    types.Add<MainFlow::Ui::MenuHero::HeroTabSkill>();
    types.Add<MainFlow::Ui::MenuHero::HeroTabSuit>();
    types.Add<MainFlow::Ui::MenuHero::UiHeroSkillBt>();
    types.Add<MainFlow::Ui::MenuHero::UiHeroSkillSlotBt>();
    types.Add<MainFlow::Ui::MenuHero::UiMenuHero>();
    types.Add<MainFlow::Ui::UiLevelLabel>();
    types.Add<MainFlow::Ui::UiUntilFirstWin>();
    types.Add<MainFlow::Ui::UiOnScreen_LeftJoystick>();
    types.Add<MainFlow::Ui::UiOnScreen_RightJoystick>();
    types.Add<MainFlow::Ui::UiOnScreen_RightTrigger>();
    types.Add<MainFlow::Ui::GamePlays::UiEnemyPointer>();
    types.Add<MainFlow::Ui::GamePlays::UiGamePlaySkillButton>();
    types.Add<MainFlow::Ui::GamePlays::UiGamePlaySkillButtons>();
    types.Add<MainFlow::Ui::GamePlays::UiHeroHealth>();
    types.Add<MainFlow::Ui::GamePlays::VeltrixFighter::UiLevelProgress>();
}

// Both `Connect` calls fill their argument by member name. C++ wants such initializers in the
// order in which the members are declared, so a new callback must be placed accordingly.
void ConnectShell() {
    GameManager::ConnectRoot();

    using namespace SettingSys;
    // `record` returns a reference to the pointer inside the settings, not a copy, so the ad
    // module can replace the record as well as read it. It needs `SettingData` to exist when it is
    // called.
    PluginSys::IAASys::IAAAPI::Connect({
        .currentPanelName =
            [] {
                // Either step can come up empty: without a manager there is no panel, and without
                // a panel the name is an empty text.
                const Ref<UiSys::UiManager> ui = UiSys::UiManager::Instance();
                const Ref<UiSys::AUiPanel> panel = ui ? ui->GetCurrentActivityPanel() : nullptr;
                return panel ? panel->Owner().Name() : std::string();
            },
        .highestLevelIndex =
            [] {
                const auto reporter = GameFlows::MainFlow::MainFlowManager::CurrentLevelReporter();
                // Without a current reporter the index is 0, the lowest a level index can start
                // from, rather than an error.
                return reporter ? reporter->highestVirtualLevelIndex.Value() : 0;
            },
        .adsEnable =
            [] {
                const auto settings = SettingData::Instance();
                // Missing settings count as ads switched off.
                return settings && settings->enableAds;
            },
        .record = []() -> std::shared_ptr<PluginSys::IAASys::IAAData>& { return SettingData::Instance()->iAAData; },
    });

    using namespace AudioSetting;
    // The name `AudioSetting` in the directive above is found through the earlier one for
    // `SettingSys`, so the two must keep their order.
    GameElementSys::AudioSys::AudioManager::Connect({
        .isReady = [] { return AudioSettingManager::Instance() && AudioSettingManager::Instance()->IsInitialized(); },
        .level = [](AudioGroupType group) -> std::optional<GameElementSys::AudioSys::AudioGroupLevel> {
            const auto setting = AudioSettingData::Instance()->GetAudioGroupSettingData(group);
            // Nothing means that the group has no setting, which differs from a group whose
            // setting has `enable` at false.
            if (!setting) return std::nullopt;
            // Hands over a copy of the two values, so a later change in the settings does not show
            // in it; `listen` is the way to hear of new volumes.
            return GameElementSys::AudioSys::AudioGroupLevel{.enable = setting->enable, .volume = setting->volume};
        },
        .listen =
            [](AudioGroupType group, void (*listener)(AudioGroupType, float)) {
                // The listener is a plain function pointer and can carry no state, which is why it
                // is told the group along with the volume.
                AudioSettingManager::RegisterChangeAudioGroupVolumeCallback(group, listener);
            },
    });
}

}  // namespace MySystem
