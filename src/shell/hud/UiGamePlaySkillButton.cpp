/*
 * Ties an on-screen button to the skill ability in one slot of the hero. Enabling looks the
 * ability up and listens to its cooldown events, which redraw the overlay; disabling stops
 * listening and forgets it. A press is sent on only while the skill is ready. The parent component
 * enables its skill buttons again, which makes each repeat the lookup.
 */
#include "shell/hud/UiGamePlaySkillButton.h"

#include "combat/abilities/AMCharacterSkillAbility.h"
#include "combat/player/MPlayerController.h"
#include "economy/skills/SkillManager.h"
#include "engine/async/Tween.h"
#include "shell/hud/CurrentHero.h"
#include "shell/menus/CatalogViews.h"

namespace GameFlows::MainFlow::Ui::GamePlays {
namespace {

constexpr float readyPunch = 0.2f;
constexpr float readyPunchSeconds = 0.25f;

}  // namespace

void UiGamePlaySkillButton::Describe(Type<UiGamePlaySkillButton>& type) {
    type.Base<OnScreenControl>()
        .Field("skillSlotIndex", &UiGamePlaySkillButton::skillSlotIndex)
        .Field("iconImg", &UiGamePlaySkillButton::iconImg)
        .Field("cooldownObj", &UiGamePlaySkillButton::cooldownObj)
        .Field("cooldownImg", &UiGamePlaySkillButton::cooldownImg)
        .Field("cooldownTMP", &UiGamePlaySkillButton::cooldownTMP);
}

bool UiGamePlaySkillButton::SkillCooldownReady() const {
    // False without an ability as well, so that a button with no skill sends nothing when pressed.
    return mCharacterSkillAbility && mCharacterSkillAbility->Skill_CooldownReady();
}

void UiGamePlaySkillButton::SkillUpdate() {
    if (!mCharacterSkillAbility) return;
    cooldownObj->SetActive(!SkillCooldownReady());
    if (SkillCooldownReady()) return;
    cooldownImg->fillAmount = mCharacterSkillAbility->Skill_CooldownPercentComplete();
    // Rounded to the nearest second: 1.6 s left reads 2, and 0.4 s reads 0.
    cooldownTMP->SetText(std::to_string(std::lround(mCharacterSkillAbility->Skill_CooldownRemaining())));
}

void UiGamePlaySkillButton::OnPointerDown(const PointerEvent&) {
    if (SkillCooldownReady()) SendValueToControl(1.0f);
}

void UiGamePlaySkillButton::OnEnable() {
    // Undoes any scale left by a punch that was cut short.
    iconImg->Owner().SetLocalScale(Vec3(1));
    // The hero is kept once found, while the ability is looked up anew at each enabling.
    if (!mPlayerController) mPlayerController = CurrentHero();
    if (!mPlayerController) return;

    const auto info = GameCores::SkillSys::SkillManager::SkillInfoInSlot(skillSlotIndex);
    mCharacterSkillAbility = info ? mPlayerController->GetCharacterSkill(skillSlotIndex) : nullptr;
    // Leaves before any event is subscribed to, so OnDisable has nothing to remove.
    if (!mCharacterSkillAbility) return Owner().SetActive(false);

    SkillUpdate();
    ShowSkillIcon(info.get(), *iconImg);
    mCharacterSkillAbility->OnSkillStartCooldownEvent.Add(this, &UiGamePlaySkillButton::SkillUpdate);
    mCharacterSkillAbility->OnSkillUpdateCooldownEvent.Add(this, &UiGamePlaySkillButton::SkillUpdate);
    mCharacterSkillAbility->OnSkillStopCooldownEvent.Add(this, &UiGamePlaySkillButton::OnCooldownEnd);
}

void UiGamePlaySkillButton::OnDisable() {
    OnScreenControl::OnDisable();
    if (!mCharacterSkillAbility) return;
    mCharacterSkillAbility->OnSkillStartCooldownEvent.Remove(this);
    mCharacterSkillAbility->OnSkillUpdateCooldownEvent.Remove(this);
    mCharacterSkillAbility->OnSkillStopCooldownEvent.Remove(this);
    // Null also means "not subscribed", which the check above relies on.
    mCharacterSkillAbility = nullptr;
}

void UiGamePlaySkillButton::OnCooldownEnd() {
    // On the unscaled clock, the punch runs even while game time is slowed or stopped.
    PunchScale(iconImg->Owner(), Vec3(readyPunch), 1, {.duration = readyPunchSeconds, .clock = Clock::Unscaled});
    SkillUpdate();
}

void UiGamePlaySkillButtons::OnEnable() {
    for (SceneObject* child : Owner().Children()) {
        if (child->GetComponent<UiGamePlaySkillButton>()) child->SetActive(true);
    }
}

}  // namespace GameFlows::MainFlow::Ui::GamePlays
