#pragma once

#include "framework/core/Prelude.h"

namespace Engine {
class UiAnimator;
}

namespace MySystem::UiSys {

class UiManager;

/// Popups have a history of their own; the other two kinds share the menus'.
enum class UiPanelType { Menu, Popup, Other };

/// A screen, on its root object. It opens and closes through a `UiAnimator` on that object or, without one, through its
/// tween objects; with neither, at once. Only `UiManager` opens and closes it.
class AUiPanel : public Component {
public:
    static void Describe(Type<AUiPanel>& type);

    /// Once: later calls do nothing. Leaves the panel inactive.
    virtual void Initialized();
    virtual Task<> LoadPanel();
    virtual Task<> UnLoadPanel();
    virtual void Open(bool isSwitch);
    virtual void Close(bool isSwitch, bool isBack);
    /// `lastActivityStage` tells that the panel was showing already, and so has nothing to play.
    virtual void AnimOpen(bool isSwitch, bool lastActivityStage);
    virtual void AnimIdle();
    virtual void AnimClose(bool isSwitch, bool isBack);
    virtual void OnOpenCompleted();
    virtual void OnCloseCompleted();
    virtual void TweenActive(Ref<SceneObject> tween, bool active);
    /// Refreshes the content, at every opening.
    virtual void UiUpdate() {}
    /// The back key and the panel's own back button.
    virtual void OnClick_BackBt();

    static Ref<UiManager> GetUiManager();
    bool Active() const { return Owner().IsActiveSelf(); }
    void SetActive(bool active) { Owner().SetActive(active); }
    UiPanelType GetUiPanelType() const { return uiPanelType; }
    bool Backable() const { return isBackable; }
    bool EnableBackBt() const { return enableBackBt; }
    bool EnableAnimOpen() const { return enableAnimOpen; }
    bool EnableAnimClose() const { return enableAnimClose; }
    bool EnableAnimSwitchOpen() const { return enableAnimSwitchOpen; }
    bool EnableAnimSwitchClose() const { return enableAnimSwitchClose; }
    /// From `Open` to `Close`.
    bool IsOpen() const { return isOpen; }
    /// Open, with its opening played to the end.
    bool IsSettled() const { return isSettled; }
    bool IsFree() const { return !isSwitching && !isLock; }
    bool IsBusy() const { return !IsFree(); }
    bool IsLock() const { return isLock; }
    void SetIsLock(bool value) { isLock = value; }

protected:
    UiPanelType uiPanelType = UiPanelType::Menu;
    /// Stays in the history after it has closed.
    bool isBackable = true;
    /// Stays there even when it was closed by going back.
    bool isBackableAfterBack = false;
    bool enableBackBt = true;

    bool isInitialized = false;
    bool isOpen = false;
    bool isLock = false;
    /// The running close was caused by going back.
    bool isBack = false;
    bool isSwitching = false;

private:
    void OnAnimStateEnd(const std::string& state);
    void PlayAnim(std::string_view trigger, std::string_view interrupted);
    void SetInteractable(bool interactable);
    void StopTweens();

    Ref<UiAnimator> anim;
    /// Objects that play their `UiTween` when they are activated.
    Ref<SceneObject> tweenOpen, tweenIdle, tweenClose;
    bool enableAnimOpen = true, enableAnimIdle = true, enableAnimClose = true;
    bool enableAnimSwitchOpen = true, enableAnimSwitchClose = true;
    bool isSettled = false;
};

}  // namespace MySystem::UiSys
