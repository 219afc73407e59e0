/*
 * Holds the views of one promoted app and shows or hides them on request. LateStart gives the app
 * its number and starts loading its template, from whose children the banner, interstitial and
 * rewarded views are taken; the icons are registered fields and do not depend on the template.
 * Until the load ends those three references are null, so showing them is refused and hiding them
 * does nothing.
 */
#include "ads/house/AdOfflineObject.h"

#include "ads/house/AdOfflineManager.h"
#include "engine/scene/Templates.h"

namespace MySystem::PluginSys::IAASys::AdOfflineSys {

void AdOfflineObject::Describe(Type<AdOfflineObject>& type) {
    type.Field("packageName", &AdOfflineObject::packageName)
        .Field("icon_Home", &AdOfflineObject::icon_Home)
        .Field("icon_Play", &AdOfflineObject::icon_Play)
        .Field("icon_Pause", &AdOfflineObject::icon_Pause)
        .Field("icon_Lose", &AdOfflineObject::icon_Lose)
        .Field("icon_Win", &AdOfflineObject::icon_Win)
        .Field("icon_Setting", &AdOfflineObject::icon_Setting)
        .Field("icon_Quit", &AdOfflineObject::icon_Quit)
        .Field("assetReference", &AdOfflineObject::assetReference);
}

void AdOfflineObject::LateStart(int newIndex) {
    index = newIndex;
    Load();
}

template <class View>
Ref<View> AdOfflineObject::TakeView() const {
    for (const SceneObject* child : adsObj->Children()) {
        if (const Ref<View> view = child->GetComponent<View>()) {
            // This also hides the view, so a new instance shows nothing until it is asked to.
            view->LateStart(index);
            return view;
        }
    }
    return nullptr;
}

Task<> AdOfflineObject::TLoad() {
    // Without this guard a repeated call would create a second instance, and Unload could destroy
    // only the one that adsObj refers to.
    if (adsObj || isLoading || assetReference.empty()) co_return;
    isLoading = true;
    try {
        adsObj = co_await InstantiateAsync(assetReference, AdOfflineManager::Instance()->canvas_Trans);
        banner = TakeView<AdOfflineBanner>();
        interstitial = TakeView<AdOfflineInterstitial>();
        rewarded = TakeView<AdOfflineRewarded>();
    } catch (const EngineError& error) {
        Log::Exception(error);
    }
    // Reached after a caught error too, so a later Load can try again.
    isLoading = false;
}

void AdOfflineObject::Unload() {
    if (!adsObj) return;
    // Clearing adsObj also lets a later TLoad pass its guard and build the views afresh.
    std::exchange(adsObj, nullptr)->Destroy();
    banner = nullptr;
    interstitial = nullptr;
    rewarded = nullptr;
}

bool AdOfflineObject::Show(Ref<AAdOfflineView> view) const {
    if (isInstalled || !view) return false;
    view->ShowAd();
    return true;
}

void AdOfflineObject::Hide(Ref<AAdOfflineView> view) {
    if (view) view->HideAd();
}

Ref<AdOfflineIcon> AdOfflineObject::Icon(AdOffline_IconType iconType) const {
    // The order must match the enumerators: Pause has the value 2 and therefore picks the third
    // entry, icon_Pause.
    const std::array icons = {icon_Home, icon_Play, icon_Pause, icon_Lose, icon_Win, icon_Setting, icon_Quit};
    // A negative value turns into a very large unsigned one, so the single comparison below covers
    // both ends of the range.
    const auto place = static_cast<size_t>(iconType);
    return place < icons.size() ? icons[place] : nullptr;
}

void AdOfflineObject::Icon_HideAds() {
    for (const Enumerator& iconType : Enumerators<AdOffline_IconType>())
        Icon_HideAd(static_cast<AdOffline_IconType>(iconType.value));
}

}  // namespace MySystem::PluginSys::IAASys::AdOfflineSys
