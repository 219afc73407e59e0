/*
 * Runs a panel through opening, idling and closing, and reports the end of each opening and
 * closing to `UiManager`. `Open` and `Close` set the state first and then start an animation, or
 * go straight to the completion method if there is none to play. An animator reports its end by
 * state name and a tween by its `onEnd` event, and both lead to the same two completion methods.
 * Those ignore a panel that is already inactive, so a late or repeated end does no harm.
 */
#include "shell/ui/AUiPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiAnimator.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/ui/UiManager.h"

namespace MySystem::UiSys {
namespace {

// Each word serves both as the trigger that is set and as the state name that `OnAnimStateEnd`
// compares, so the animator's states must carry these names.
constexpr std::string_view animOpenTrigger = "Open";
constexpr std::string_view animCloseTrigger = "Close";

// A missing object or one without a `UiTween` is skipped. The pointers name virtual methods, so a
// derived panel's override is what runs.
void CallAtEnd(Ref<SceneObject> tweenObject, AUiPanel* panel, void (AUiPanel::*method)()) {
    if (const auto tween = tweenObject ? tweenObject->GetComponent<UiTween>() : nullptr)
        tween->onEnd.Add(panel, method);
}

}  // namespace

void AUiPanel::Describe(Type<AUiPanel>& type) {
    type.Field("uiPanelType", &AUiPanel::uiPanelType)
        .Field("isBackable", &AUiPanel::isBackable)
        .Field("isBackableAfterBack", &AUiPanel::isBackableAfterBack)
        .Field("enableBackBt", &AUiPanel::enableBackBt)
        .Field("tweenOpen", &AUiPanel::tweenOpen)
        .Field("tweenIdle", &AUiPanel::tweenIdle)
        .Field("tweenClose", &AUiPanel::tweenClose)
        .Field("enableAnimOpen", &AUiPanel::enableAnimOpen)
        .Field("enableAnimIdle", &AUiPanel::enableAnimIdle)
        .Field("enableAnimClose", &AUiPanel::enableAnimClose)
        .Field("enableAnimSwitchOpen", &AUiPanel::enableAnimSwitchOpen)
        .Field("enableAnimSwitchClose", &AUiPanel::enableAnimSwitchClose)
        .Method("OnOpenCompleted", &AUiPanel::OnOpenCompleted)
        .Method("OnCloseCompleted", &AUiPanel::OnCloseCompleted)
        .Method("OnClick_BackBt", &AUiPanel::OnClick_BackBt);
}

Ref<UiManager> AUiPanel::GetUiManager() {
    return UiManager::Instance();
}

void AUiPanel::Initialized() {
    if (isInitialized) return;
    anim = Owner().GetComponent<UiAnimator>();
    if (anim) {
        anim->SetEnabled(false);
        anim->onStateEnd.Add(this, &AUiPanel::OnAnimStateEnd);
    } else {
        // Without an animator, a missing tween would never report an end. Clearing its flags makes
        // `AnimOpen` and `AnimClose` complete at once instead of waiting.
        if (!tweenOpen) enableAnimOpen = enableAnimSwitchOpen = false;
        if (!tweenIdle) enableAnimIdle = false;
        if (!tweenClose) enableAnimClose = enableAnimSwitchClose = false;
        CallAtEnd(tweenOpen, this, &AUiPanel::OnOpenCompleted);
        CallAtEnd(tweenClose, this, &AUiPanel::OnCloseCompleted);
    }
    StopTweens();
    isSwitching = isLock = false;
    isInitialized = true;
    // Hides the panel directly and not through `Close`, so `UiManager` is not told of a closing
    // that never took place.
    SetActive(false);
}

Task<> AUiPanel::LoadPanel() {
    co_await NextFrame();
}

Task<> AUiPanel::UnLoadPanel() {
    co_await NextFrame();
}

void AUiPanel::Open(bool isSwitch) {
    const bool wasActive = Active();
    // A closing that is still playing would hide the panel again when it ends.
    if (wasActive && !isOpen) {
        if (anim) anim->SetEnabled(false);
        TweenActive(tweenClose, false);
    }
    SetInteractable(true);
    // The object must be active and `isOpen` set before `AnimOpen`, which may complete within the
    // call: `OnOpenCompleted` returns early on an inactive panel and copies `isOpen` into
    // `isSettled`.
    SetActive(true);
    isOpen = true;
    GetUiManager()->AddActivityPanel(this);
    UiUpdate();
    AnimOpen(isSwitch, wasActive);
    AnalyticsSys::AnalyticsManager::SetupScreen(Owner().Name());
}

void AUiPanel::Close(bool isSwitch, bool goingBack) {
    isOpen = isSettled = false;
    // Stored before `AnimClose`, because `OnCloseCompleted` may run inside that call and reads it.
    isBack = goingBack;
    // Some handlers act on the level before they ask for a switch, so a panel that is on its way out takes no clicks.
    SetInteractable(false);
    AnimClose(isSwitch, false);
}

void AUiPanel::AnimOpen(bool isSwitch, bool lastActivityStage) {
    // A panel reopened while its closing still played also takes this way out: it was active, so
    // it counts as fully open at once.
    if (lastActivityStage || !(isSwitch ? enableAnimSwitchOpen : enableAnimOpen)) return OnOpenCompleted();
    if (anim) return PlayAnim(animOpenTrigger, animCloseTrigger);
    StopTweens();
    TweenActive(tweenOpen, true);
}

void AUiPanel::AnimIdle() {
    if (!isOpen) return;
    // With idling enabled, an animator is left running after the opening. Otherwise it is switched
    // off, as it has nothing more to play.
    if (enableAnimIdle) {
        TweenActive(tweenIdle, true);
    } else if (anim) {
        anim->SetEnabled(false);
    }
}

void AUiPanel::AnimClose(bool isSwitch, bool) {
    if (!(isSwitch ? enableAnimSwitchClose : enableAnimClose)) return OnCloseCompleted();
    if (anim) return PlayAnim(animCloseTrigger, animOpenTrigger);
    // Idle stops first, so that it does not play along with the closing tween.
    TweenActive(tweenIdle, false);
    TweenActive(tweenClose, true);
}

void AUiPanel::OnOpenCompleted() {
    if (!Active()) return;
    // An opening that ends after `Close` was called finds `isOpen` false, so the panel does not
    // count as settled and `AnimIdle` starts nothing.
    isSettled = isOpen;
    TweenActive(tweenOpen, false);
    AnimIdle();
    GetUiManager()->OnOpenPanelCompleted(this);
}

void AUiPanel::OnCloseCompleted() {
    if (!Active()) return;
    // Decides whether the panel stays in the history. One that is not backable leaves it at every
    // closing; a backable one stays when another panel replaces it, and leaves when the player
    // goes back, unless `isBackableAfterBack` is set.
    if (!isBackable || (isBack && !isBackableAfterBack)) GetUiManager()->RemoveActivityPanel(this);
    if (anim) anim->SetEnabled(false);
    StopTweens();
    isBack = false;
    // Hidden before the manager is told, so the manager finds the panel inactive, and a second end
    // event stops at the check above.
    SetActive(false);
    GetUiManager()->OnClosePanelCompleted(this);
}

void AUiPanel::TweenActive(Ref<SceneObject> tween, bool active) {
    if (tween) tween->SetActive(active);
}

void AUiPanel::OnClick_BackBt() {
    // Leaves the closing to `UiManager`, which owns the history and knows what to show next. A
    // locked or switching panel ignores the press.
    if (enableBackBt && IsFree()) GetUiManager()->BackPanel();
}

void AUiPanel::OnAnimStateEnd(const std::string& state) {
    if (state == animOpenTrigger) OnOpenCompleted();
    if (state == animCloseTrigger) OnCloseCompleted();
}

void AUiPanel::PlayAnim(std::string_view trigger, std::string_view interrupted) {
    anim->SetEnabled(true);
    // Clears the opposite trigger, so that one still pending from an interrupted animation cannot
    // fire after the new one.
    anim->ResetTrigger(interrupted);
    anim->SetTrigger(trigger);
}

void AUiPanel::SetInteractable(bool interactable) {
    // Without a `CanvasGroup` on the root object this changes nothing.
    if (const auto group = Owner().GetComponent<CanvasGroup>()) group->interactable = interactable;
}

void AUiPanel::StopTweens() {
    for (const Ref<SceneObject>& tween : {tweenOpen, tweenIdle, tweenClose}) TweenActive(tween, false);
}

}  // namespace MySystem::UiSys
