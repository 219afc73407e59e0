/*
 * Keeps a registry of panels by class, a history each for open menus and popups, and the actions
 * that wait for a panel to finish opening or closing. Requests store their action and then call
 * the panel's Open or Close; the panel reports back through the history and completion methods,
 * and RunPending runs what was stored. A switch is built from the same parts: its second half
 * waits as the close action of the current panel. LateAwake fills the lists that Initialize walks,
 * so it has to run first.
 */
#include "shell/ui/UiManager.h"

#include <utility>

#include "ads/core/IAAManager.h"
#include "engine/input/InputActions.h"
#include "engine/scene/Templates.h"

namespace MySystem::UiSys {
namespace {

// The reference makes typeid yield the object's actual class, not AUiPanel.
std::type_index ClassOf(const AUiPanel& panel) {
    return typeid(panel);
}

bool IsPopup(const AUiPanel& panel) {
    return panel.GetUiPanelType() == UiPanelType::Popup;
}

/// `fromEnd` is 1 for the last entry.
Ref<AUiPanel> Latest(const std::vector<Ref<AUiPanel>>& history, size_t fromEnd = 1) {
    // With three entries, fromEnd 2 gives the middle one; a history that is too short gives null.
    return history.size() >= fromEnd ? history[history.size() - fromEnd] : nullptr;
}

void BringToFront(const AUiPanel& panel) {
    panel.Owner().SetSiblingIndex(std::numeric_limits<int>::max());
}

bool AdFillsScreen() {
    const auto ads = PluginSys::IAASys::IAAManager::Instance();
    return ads && ads->IsShowingAdFullScreen();
}

}  // namespace

void UiManager::Describe(Type<UiManager>& type) {
    type.Field("enableBackBt", &UiManager::enableBackBt)
        .Field("inputActionAsset", &UiManager::inputActionAsset)
        .Field("menusParent", &UiManager::menusParent)
        .Field("popupsParent", &UiManager::popupsParent);
}

void UiManager::LateAwake() {
    Register(menusParent, menus);
    Register(popupsParent, popups);
}

void UiManager::Register(Ref<SceneObject> parent, Panels& list) {
    if (!parent) return;
    for (const SceneObject* child : parent->Children()) {
        const auto panel = child->GetComponent<AUiPanel>();
        if (!panel) continue;
        // A second panel of one class would make lookup by class ambiguous, so it stops the setup.
        // Only direct children of the parent are looked at.
        if (!panels.try_emplace(ClassOf(*panel), panel).second) {
            throw EngineError("{}: a panel of this class is registered already", child->Path());
        }
        list.push_back(panel);
    }
}

void UiManager::Initialize() {
    for (const Ref<AUiPanel>& menu : menus) menu->Initialized();
    for (const Ref<AUiPanel>& popup : popups) popup->Initialized();
    // Set before the input lookup, so a missing action map costs the back key but not the
    // initialization.
    isInitialized = true;

    InputActionMap* uiInputActionMap = inputActionAsset ? inputActionAsset->FindMap("UI") : nullptr;
    if (!uiInputActionMap) return;
    uiInputActionMap->Enable();
    InputAction* backinputAction = uiInputActionMap->FindAction("Cancel");
    if (enableBackBt && backinputAction) backinputAction->performed.Add(this, &UiManager::OnBackKey);
}

void UiManager::OnBackKey() {
    if (IsBusy() || AdFillsScreen()) return;
    // The key does not go back by itself; the current panel decides what its back button does.
    if (const auto current = GetCurrentActivityPanel()) Guarded([&] { current->OnClick_BackBt(); });
}

bool UiManager::OpenPanel(Ref<AUiPanel> uiPanel, Action openAction) {
    if (!uiPanel) {
        Log::Warning("uiPanel == null");
        return false;
    }
    // Stored before the checks, which is why it outlives a refusal. There is one slot per class,
    // so a later action replaces an earlier one still waiting.
    if (openAction) openActions[ClassOf(*uiPanel)] = std::move(openAction);
    const auto current = GetCurrentActivityPanel();
    // A busy current panel holds up a menu but not a popup.
    if (IsBusy() || uiPanel->IsBusy() || (!IsPopup(*uiPanel) && current && current->IsBusy())) return false;
    uiPanel->Open(false);
    return true;
}

bool UiManager::ClosePanel(Ref<AUiPanel> uiPanel, Action closeAction) {
    if (!uiPanel) {
        Log::Warning("There is no panel to close");
        return false;
    }
    // During a switch, the current panel's pending action is the rest of that switch, which nothing else would finish.
    const bool isBeingSwitched = isSwitching && uiPanel == GetCurrentActivityPanel();
    if (closeAction && !isBeingSwitched) closeActions[ClassOf(*uiPanel)] = std::move(closeAction);
    if (IsBusy() || uiPanel->IsBusy()) return false;
    // The first flag says the close belongs to a switch, the second that it is a step back;
    // SwitchPanel passes true and its own isBack.
    uiPanel->Close(false, false);
    return true;
}

void UiManager::CloseAllActivityPopups() {
    // A copy, since a popup that closes at once leaves the history.
    for (const Ref<AUiPanel>& popup : Panels(activityPopups)) {
        if (popup && popup->Active()) popup->Close(false, false);
    }
}

bool UiManager::SwitchPanel(Ref<AUiPanel> panelToOpen, Action switchingAction, Action openAction, bool isBack) {
    const auto current = GetCurrentActivityPanel();
    if (!current || !panelToOpen) {
        Log::Warning("panelToClose == null || panelToOpen == null");
        return false;
    }
    if (IsBusy() || current->IsBusy()) return false;

    // Set only after the checks, and before Close, since a panel may finish closing at once and
    // the action below has to be able to clear it.
    isSwitching = true;
    closeActions[ClassOf(*current)] = [this, panelToOpen, switchingAction = std::move(switchingAction)] {
        // Cleared first, so that switchingAction finds the manager free.
        isSwitching = false;
        if (switchingAction) Guarded(switchingAction);
        if (panelToOpen) panelToOpen->Open(true);
    };
    if (openAction) openActions[ClassOf(*panelToOpen)] = std::move(openAction);
    if (current->Active()) {
        current->Close(true, isBack);
    } else {
        // A panel that `ClosePanel` left in the history is hidden already, and would never report.
        if (isBack || IsPopup(*current)) RemoveActivityPanel(current);
        // Runs the action stored above directly, so isSwitching is cleared on this path too.
        OnClosePanelCompleted(current);
    }
    return true;
}

bool UiManager::BackPanel(Action switchingAction, Action openAction) {
    if (!enableBackBt || IsBusy() || AdFillsScreen()) return false;
    // With nothing to go back to, the target is null and SwitchPanel refuses.
    return SwitchPanel(GetBackActivityPanel(), std::move(switchingAction), std::move(openAction), true);
}

Ref<AUiPanel> UiManager::GetPanel(std::type_index type) const {
    const auto found = panels.find(type);
    return found == panels.end() ? nullptr : found->second;
}

Ref<AUiPanel> UiManager::GetCurrentActivityPanel() const {
    return Latest(activityPopups.empty() ? activityMenus : activityPopups);
}

Ref<AUiPanel> UiManager::GetCurrentActivityMenu() const {
    return Latest(activityMenus);
}

Ref<AUiPanel> UiManager::GetCurrentActivityPopup() const {
    return Latest(activityPopups);
}

Ref<AUiPanel> UiManager::GetBackActivityPanel() const {
    // Popups [P, Q] give P. A single popup gives the latest menu, and with no popup menus [A, B]
    // give A.
    if (activityPopups.size() >= 2) return Latest(activityPopups, 2);
    return Latest(activityMenus, activityPopups.empty() ? 2 : 1);
}

void UiManager::AddActivityPanel(Ref<AUiPanel> panel) {
    // Removing first keeps a panel in the history once, at its newest place: reopening A in [A, B,
    // C] gives [B, C, A]. It also brings the panel to the front.
    RemoveActivityPanel(panel);
    HistoryOf(*panel).push_back(panel);
}

void UiManager::RemoveActivityPanel(Ref<AUiPanel> panel) {
    std::erase(HistoryOf(*panel), panel);
    BringToFront(*panel);
}

void UiManager::RunPending(PendingActions& actions, const AUiPanel& panel) {
    // The action is taken out before it runs, so it runs once, and a new action it stores for the
    // same class is kept.
    if (const Action action = std::exchange(actions[ClassOf(panel)], nullptr)) Guarded(action);
}

UiManager::Panels& UiManager::ListOf(const AUiPanel& panel) {
    return IsPopup(panel) ? popups : menus;
}

UiManager::Panels& UiManager::HistoryOf(const AUiPanel& panel) {
    return IsPopup(panel) ? activityPopups : activityMenus;
}

// The key is taken by value because the coroutine still needs it after the wait, when a caller's
// string could be gone.
Task<Ref<AUiPanel>> UiManager::TLoadUi(std::string assetReference) {
    if (assetReference.empty()) co_return nullptr;
    if (loadedAssets.contains(assetReference)) co_return LoadedPanelOf(*loadedAssets[assetReference]);

    co_await NextFrame();
    Ref<SceneObject> asset;
    if (!Guarded([&] { asset = LoadTemplate(assetReference); })) co_return nullptr;
    const auto original = asset->GetComponent<AUiPanel>();
    if (!original) {
        Log::Warning("{} has no AUiPanel", assetReference);
        co_return nullptr;
    }
    loadedAssets[assetReference] = asset;
    const std::type_index type = ClassOf(*original);
    // Two calls for one key can both pass the first check while waiting for the frame; the later
    // one ends here with the panel already made. Templates that share a class also share that
    // panel.
    if (uiLoadablePanelInfos.contains(type)) co_return LoadedPanelOf(*asset);

    const Ref<AUiPanel> panel = Instantiate(*original, (IsPopup(*original) ? popupsParent : menusParent).Get());
    ListOf(*panel).push_back(panel);
    panel->Initialized();
    uiLoadablePanelInfos[type] = {panel, assetReference};
    panels[type] = panel;
    co_return panel;
}

void UiManager::UnloadUi(const std::string& assetReference) {
    const auto loaded = loadedAssets.extract(assetReference);
    if (!loaded) return;
    // The class comes from the template, since the extracted entry still holds it while the panel
    // itself may be gone.
    const std::type_index type = ClassOf(loaded.mapped()->Require<AUiPanel>());
    const auto info = uiLoadablePanelInfos.extract(type);
    if (!info) return;
    if (const Ref<AUiPanel> panel = info.mapped().uiPanelAbstract) {
        // ListOf asks the panel for its type, so this must come before the panel is destroyed.
        std::erase(ListOf(*panel), panel);
        panel->Owner().Destroy();
    }
    panels.erase(type);
}

Ref<AUiPanel> UiManager::LoadedPanelOf(const SceneObject& asset) const {
    const auto info = uiLoadablePanelInfos.find(ClassOf(asset.Require<AUiPanel>()));
    return info == uiLoadablePanelInfos.end() ? nullptr : info->second.uiPanelAbstract;
}

}  // namespace MySystem::UiSys
