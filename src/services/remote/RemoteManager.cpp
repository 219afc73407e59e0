/*
 * Fills the rule sets from the cached remote texts and looks up interstitial rules by placement
 * key.
 */
#include "services/remote/RemoteManager.h"

#include "services/remote/RemotePrefs.h"

namespace MySystem::RemoteSys {

void RemoteManager::Describe(Type<RemoteManager>& type) {
    type.Field("adInterConditionalData", &RemoteManager::adInterConditionalData)
        .Field("ui_PopupRate_ConditionalData", &RemoteManager::ui_PopupRate_ConditionalData);
}

void RemoteManager::Initialize() {
    // Both calls write through `RemoteManager::Instance()`, not through `this`, so the instance
    // must be reachable by now.
    RemotePrefs::Update_AdsParam_Interstitial_ConditionalData();
    RemotePrefs::Update_Ui_PopupRate_ConditionalData();
}

bool RemoteManager::GetAdInterConditional(std::string_view key, AdInterConditional& adInterConditional) const {
    const std::optional<AdInterConditional>* rule = adInterConditionalData.adInterConditionals.Find(key);
    // The key may be absent or carry a null rule; either way the output argument stays untouched.
    if (!rule || !*rule) return false;
    adInterConditional = **rule;
    return true;
}

}  // namespace MySystem::RemoteSys
