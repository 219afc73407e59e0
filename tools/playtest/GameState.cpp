/*
 * Reads the game's managers for the scripted player and gathers the findings into one report.
 * CurrentPanel, Cash and IsLevelRunning answer "", 0 or false while their manager is absent, so
 * they can be asked at any time. HearDodges is the exception to plain reading: it subscribes to
 * the hero's dodge ability and keeps a tally, which Report passes on along with a hash of the
 * state.
 */
#include "GameState.h"

#include <bit>

#include "ads/core/IAAData.h"
#include "ads/core/IAAManager.h"
#include "combat/abilities/MSkillEvasionAbility.h"
#include "combat/levels/GamePlayVeltrixFighterController.h"
#include "economy/wallet/WalletData.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "shell/app/GameLoaderManager.h"
#include "shell/flow/MainFlowManager.h"
#include "shell/ui/UiManager.h"

namespace Playtest {

using GameCoreSys::GameFoundation::CurrencyName;
using GameCoreSys::GameFoundation::WalletData;
using GameFlows::MainFlow::MainFlowManager;
using GamePlays::VeltrixFighter::GamePlayVeltrixFighterController;
using MCharacterController::MCharacter;
using MCharacterController::MSkillEvasionAbility;
using UiSys::UiManager;

namespace {

/// The hero's dodges since the launch, as his dodge ability tells of them.
struct DodgeTally {
    // The ability whose events are already counted.
    Ref<MSkillEvasionAbility> heard;
    int64_t dodges = 0, perfectDodges = 0;
};
// Outlives levels and heroes, so the report gives totals and not the figures of one level.
DodgeTally dodgeTally;

}  // namespace

// Dereferencing the panel inside typeid gives its run-time class, such as UiMenuPlay, and not the
// base class AUiPanel.
std::string CurrentPanel() {
    const UiSys::AUiPanel* panel =
        UiManager::Instance() ? UiManager::Instance()->GetCurrentActivityPanel().Get() : nullptr;
    return panel ? TypeName(typeid(*panel)) : "";
}

// WaitForPanel compares against this, so a script goes on only when the panel has stopped moving
// and is free.
std::string SettledPanel() {
    const Ref<UiManager> ui = UiManager::Instance();
    if (!ui || ui->IsBusy() || GameLoaderManager::Instance()->Active()) return "";
    const Ref<UiSys::AUiPanel> panel = ui->GetCurrentActivityPanel();
    return panel && panel->IsSettled() && panel->IsFree() ? CurrentPanel() : "";
}

bool IsAdShowing() {
    const auto ads = PluginSys::IAASys::IAAManager::Instance();
    return ads && ads->IsShowingAdFullScreen();
}

// Being visible is not enough: the object must also be among the controls that a press can reach
// now.
bool IsWithinReach(std::string_view name) {
    const Ref<SceneObject> object = Ui::FindVisible(name);
    return object && std::ranges::count(Ui::ReachableControls(), object) > 0;
}

// Null while there is no level controller, so code that may run outside a level has to test it, as
// HearDodges and Report do.
Ref<MCharacterController::MPlayerController> Hero() {
    const auto levelGame = GamePlayVeltrixFighterController::Instance();
    return levelGame ? levelGame->playerController : nullptr;
}

bool IsLevelRunning() {
    const auto report = MainFlowManager::CurrentLevelReporter();
    return report && report->levelReporterState == GamePlays::GamePlayReporterState::Playing;
}

int64_t Cash() {
    return WalletData::Instance() ? WalletData::Instance()->GetBalance(CurrencyName::Cash) : 0;
}

// Subscribing twice to the same ability would count each dodge twice, hence the comparison with
// the one already heard. The handlers touch only the static tally and capture nothing, so they
// depend on no other object's lifetime.
void HearDodges() {
    const auto hero = Hero();
    Ref<MSkillEvasionAbility> evasion;
    if (!hero || !hero->TryGetAbilities(evasion) || !evasion || evasion == dodgeTally.heard) return;
    dodgeTally.heard = evasion;
    evasion->OnEvasionEvent.Add([] { ++dodgeTally.dodges; });
    evasion->OnPerfectDodgeEvent.Add([] { ++dodgeTally.perfectDodges; });
}

// Two runs can be compared by this number. The order of the words matters, so characters found in
// another order give another hash. Inactive characters are covered too.
uint64_t StateHash() {
    // FNV-1a, a word at a time.
    uint64_t hash = 0xcbf29ce484222325;
    // The product wraps around at 64 bits, as unsigned arithmetic does.
    const auto mix = [&](uint64_t word) { hash = (hash ^ word) * 0x100000001b3; };
    for (const Ref<MCharacter>& character : Scenes::FindAll<MCharacter>(Inactive::Include)) {
        const Vec3 place = character->Owner().Position();
        // Mixes the bits of each float and not a rounded value, so even a difference in the last
        // digit shows.
        for (const float number : {place.x, place.y, place.z, character->CurrentHp()})
            mix(std::bit_cast<uint32_t>(number));
    }
    if (const Ref<WalletData> wallet = WalletData::Instance()) {
        for (const auto& [currency, entry] : wallet->walletBalanceDatas) mix(wallet->GetBalance(currency));
    }
    return hash;
}

// The member names are what a script's "expect" looks up. Progress is rounded to three decimals,
// 0.66667 to 0.667, so that a script can state it. The hash is text of 16 hex digits, and is
// therefore compared as text.
Json Report() {
    const auto mode = GamePlayVeltrixFighterController::Instance();
    const auto data = mode ? mode->Data() : nullptr;
    const auto ads = PluginSys::IAASys::IAAData::Instance();
    return Json::Members{
        {"panel", CurrentPanel()},
        {"level", data ? mode->GetCompletedLevelIndex(data->currentLevelIndex, data->currentVirtualLevelIndex) : 0},
        {"virtual_level", data ? data->currentVirtualLevelIndex.Value() : 0},
        {"progress", mode ? std::round(mode->ProgressPercent() * 1000) / 1000 : 0},
        {"hero_hp", Hero() ? Hero()->CurrentHp() : 0},
        {"cash", Cash()},
        {"losses", data ? data->gamePlayRecorder.loseCount : 0},
        {"interstitials", ads ? ads->interstitial_ShowSuccessCount : 0},
        {"frames", Time::FrameCount()},
        {"dodges", dodgeTally.dodges},
        {"perfect_dodges", dodgeTally.perfectDodges},
        {"state_hash", fmt::format("{:016x}", StateHash())},
    };
}

}  // namespace Playtest
