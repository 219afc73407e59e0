#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "framework/core/ASingleton.h"
#include "shell/ui/AUiPanel.h"

namespace Engine {
class InputActionAsset;
}

namespace MySystem::UiSys {

/// A panel that was made from a template while the game ran.
struct UiLoadablePanelInfo {
    Ref<AUiPanel> uiPanelAbstract;
    /// The template's key.
    std::string assetReference;
};

/// Knows the one panel of each class, and is the only way to get from one to another. A panel is found under exactly
/// its own class. The current panel is the last of the popup history or, when that is empty, of the menu history.
class UiManager : public ASingleton<UiManager> {
public:
    using Action = std::function<void()>;

    static void Describe(Type<UiManager>& type);

    void Initialize() override;

    /// Busy from the start of a switch until the old panel has closed.
    bool IsBusy() const { return isSwitching || isLock; }
    bool IsFree() const { return !IsBusy(); }

    // Each of these returns false when it is refused.

    /// Opens the panel on top of the current one. `openAction` runs at its next completed opening, even if this one is
    /// refused.
    bool OpenPanel(Ref<AUiPanel> uiPanel, Action openAction = {});
    bool OpenPanel(std::type_index type, Action openAction = {}) {
        return OpenPanel(GetPanel(type), std::move(openAction));
    }
    template <class T>
    bool OpenPanel(Action openAction = {}) {
        return OpenPanel(typeid(T), std::move(openAction));
    }

    bool ClosePanel(Ref<AUiPanel> uiPanel, Action closeAction = {});
    bool ClosePanel(std::type_index type, Action closeAction = {}) {
        return ClosePanel(GetPanel(type), std::move(closeAction));
    }
    template <class T>
    bool ClosePanel(Action closeAction = {}) {
        return ClosePanel(typeid(T), std::move(closeAction));
    }

    /// Closes the current panel, then runs `switchingAction`, then opens the other. A refusal drops both actions.
    bool SwitchPanel(Ref<AUiPanel> panelToOpen, Action switchingAction = {}, Action openAction = {},
                     bool isBack = false);
    bool SwitchPanel(std::type_index type, Action switchingAction = {}, Action openAction = {}, bool isBack = false) {
        return SwitchPanel(GetPanel(type), std::move(switchingAction), std::move(openAction), isBack);
    }
    template <class T>
    bool SwitchPanel(Action switchingAction = {}, Action openAction = {}, bool isBack = false) {
        return SwitchPanel(typeid(T), std::move(switchingAction), std::move(openAction), isBack);
    }

    bool BackPanel(Action switchingAction = {}, Action openAction = {});
    void CloseAllActivityPopups();

    Ref<AUiPanel> GetPanel(std::type_index type) const;
    template <class T>
    Ref<T> GetPanel() const {
        return GetPanel(typeid(T)).template As<T>();
    }
    Ref<AUiPanel> GetCurrentActivityPanel() const;
    Ref<AUiPanel> GetCurrentActivityMenu() const;
    Ref<AUiPanel> GetCurrentActivityPopup() const;
    /// The panel that going back would open.
    Ref<AUiPanel> GetBackActivityPanel() const;

    bool TryGetPanel(std::type_index type, Ref<AUiPanel>& panel) const { return bool(panel = GetPanel(type)); }
    template <class T>
    bool TryGetPanel(Ref<T>& panel) const {
        return bool(panel = GetPanel<T>());
    }
    bool TryGetCurrentActivityPanel(Ref<AUiPanel>& panel) const { return bool(panel = GetCurrentActivityPanel()); }
    bool TryGetCurrentActivityMenu(Ref<AUiPanel>& panel) const { return bool(panel = GetCurrentActivityMenu()); }
    bool TryGetCurrentActivityPopup(Ref<AUiPanel>& panel) const { return bool(panel = GetCurrentActivityPopup()); }
    bool TryGetBackActivityPanel(Ref<AUiPanel>& panel) const { return bool(panel = GetBackActivityPanel()); }

    // What the panels report.
    void AddActivityPanel(Ref<AUiPanel> panel);
    void RemoveActivityPanel(Ref<AUiPanel> panel);
    void OnOpenPanelCompleted(Ref<AUiPanel> panel) { RunPending(openActions, *panel); }
    void OnClosePanelCompleted(Ref<AUiPanel> panel) { RunPending(closeActions, *panel); }

    /// Makes and registers the panel of a template, unless that has been done. Empty when there is no such panel.
    Task<Ref<AUiPanel>> TLoadUi(std::string assetReference);
    /// The panel must be neither open nor in the history.
    void UnloadUi(const std::string& assetReference);

protected:
    void LateAwake() override;

private:
    using Panels = std::vector<Ref<AUiPanel>>;
    using PendingActions = std::map<std::type_index, Action>;

    static void RunPending(PendingActions& actions, const AUiPanel& panel);
    void Register(Ref<SceneObject> parent, Panels& list);
    Panels& ListOf(const AUiPanel& panel);
    Panels& HistoryOf(const AUiPanel& panel);
    Ref<AUiPanel> LoadedPanelOf(const SceneObject& asset) const;
    void OnBackKey();

    bool enableBackBt = true;
    std::shared_ptr<InputActionAsset> inputActionAsset;
    bool isSwitching = false;
    bool isLock = false;

    Ref<SceneObject> menusParent, popupsParent;
    Panels menus, popups;
    /// The histories, oldest first.
    Panels activityMenus, activityPopups;
    std::map<std::type_index, Ref<AUiPanel>> panels;
    PendingActions openActions, closeActions;

    std::map<std::type_index, UiLoadablePanelInfo> uiLoadablePanelInfos;
    /// The templates that `TLoadUi` has loaded, by key.
    std::map<std::string, Ref<SceneObject>> loadedAssets;
};

}  // namespace MySystem::UiSys
