// Start-up and loading. Showing is in IAAManagerShowing.cpp.

#include "ads/core/IAAManager.h"

#include "ads/core/IAAAPI.h"
#include "engine/core/Text.h"
#include "framework/core/GameRoot.h"
#include "framework/runtime/ThreadingManager.h"
#include "services/remote/RemotePrefs.h"

namespace MySystem::PluginSys::IAASys {

namespace {

/// So many failures in a row each arm a retry. Later ones arm none until the count starts again.
constexpr int loadFailed_MaxCount = 3, loadFailed_RestartCount = 7;
// Real seconds between a failed load and its retry. UpdateRetry waits until strictly more than
// this has passed.
constexpr float reloadTime = 3;
// Real seconds, used as the starting intervals in LateAwake. Interstitial_ShowTime_Setup can
// replace the interstitial one later.
constexpr float appOpen_CycelShowTime = 15, interstitial_CycelShowTime = 5;

std::string RemotePriority(AdType type) {
    using RemoteSys::RemotePrefs;
    // The entries are positional, so they must keep the order in which PerAdType is indexed.
    // Pointers are stored and the chosen preference is called anew each time, so a changed
    // priority counts from the next ranking on.
    const PerAdType<const RemoteSys::RemotePref<std::string>*> priorities{
        &RemotePrefs::AdsPriority_AppOpen, &RemotePrefs::AdsPriority_Banner,
        &RemotePrefs::AdsPriority_Native,  &RemotePrefs::AdsPriority_Interstitial,
        &RemotePrefs::AdsPriority_Reward,  &RemotePrefs::AdsPriority_RewardInterstitial};
    return (*priorities[type])();
}

/// Lower is better.
std::pair<bool, int> Rank(const AAdController& controller, AdType type) {
    // Pairs compare left to right and false sorts before true, so a name match beats any index. If
    // the priority names controller 2, its {false, 2} ranks ahead of {true, 0}; if it names none
    // of them, the lowest index wins.
    return {!EqualsIgnoringCase(controller.AdsControllerName(), RemotePriority(type)), controller.Index()};
}

/// The log calls the rewarded types by two names each.
std::string_view LogName(AdType type, std::string_view report) {
    if (type == AdType::Rewarded && report != "OnClose") return "Reward";
    if (type == AdType::RewardedInterstitial && report == "OnLoad_Success") return "RewardInterstitial";
    return EnumName(type);
}

}  // namespace

void IAAManager::Describe(Type<IAAManager>& type) {
    type.Field("enable_Debug", &IAAManager::enable_Debug)
        .Field("appOpen_AutoFocusShow", &IAAManager::appOpen_AutoFocusShow)
        .Field("banner_AutoShow", &IAAManager::banner_AutoShow)
        .Field("native_AutoShow", &IAAManager::native_AutoShow)
        .Field("rewarded_IAAProductCatalog", &IAAManager::rewarded_IAAProductCatalog)
        .Field("rewardedInterstitial_IAAProductCatalog", &IAAManager::rewardedInterstitial_IAAProductCatalog)
        .Field("native_LogoMat", &IAAManager::native_LogoMat)
        .Field("native_IconMat", &IAAManager::native_IconMat);
}

namespace {

// Returned by reference so that the getter and the setter below work on the same pointer, which
// the game owns. Using either before the game has connected the record throws.
std::shared_ptr<IAAData>& Record() {
    if (!IAAAPI::Game().record) throw EngineError("The ads' record has no home before the game connects it");
    return IAAAPI::Game().record();
}

}  // namespace

std::shared_ptr<IAAData> IAAManager::ReferenceData() const {
    return Record();
}
void IAAManager::SetReferenceData(std::shared_ptr<IAAData> record) {
    Record() = std::move(record);
}

void IAAManager::LateAwake() {
    // Counting from now, not from zero, holds back the first shows too: an app-open ad for 15
    // seconds after this point, an interstitial for 5.
    slots[AdType::AppOpen] = {.cycelShowTime = appOpen_CycelShowTime, .lastShowTime = Time::Unscaled()};
    slots[AdType::Interstitial] = {.cycelShowTime = interstitial_CycelShowTime, .lastShowTime = Time::Unscaled()};

    // Direct children only, and a child that is switched off is left out for good, since the list
    // is not rebuilt. The offline controller also stays in the general list, so loads and fallback
    // shows reach it as well.
    for (const SceneObject* child : Owner().Children()) {
        const Ref<AAdController> controller = child->GetComponent<AAdController>();
        if (!controller || !child->IsActiveSelf()) continue;
        adControllers.push_back(controller);
        if (controller->GetAdControllerType() == AdControllerType::AdsOffline) adController_Offline = controller;
    }
}

void IAAManager::Initialize() {
    Guarded([this] { AIngredientDataManager::Initialize(); });
    if (!isInitialized) return;

    // The position in the list becomes the controller's index. Every report brings that index back
    // and looks the controller up with it, so the list must not be reordered or shortened
    // afterwards.
    for (int i = 0; i < std::ssize(adControllers); ++i) adControllers[i]->Start(adControllers[i]->TInitialize(i));
    Start(TLoadAds());
    EveryFrame([this] { Update(); });
    GameRoot::OnApplicationFocus_True().Add(this, &IAAManager::OnFocusReturn);
}

void IAAManager::Dispose() {
    GameRoot::OnApplicationFocus_True().Remove(this);
}

void IAAManager::OnDestroy() {
    // Cut ahead of the base's teardown, while the manager's own state is still whole.
    callbacks.Cut();
    AIngredientDataManager::OnDestroy();
}

Ref<AAdController> IAAManager::GetAdControllerAbstract(AdControllerType adControllerType) const {
    if (adControllerType == AdControllerType::None) return nullptr;
    for (const Ref<AAdController>& controller : adControllers) {
        if (controller->GetAdControllerType() == adControllerType) return controller;
    }
    return nullptr;
}

Ref<AAdController> IAAManager::Current(AdType type) const {
    // The lock covers only the copying of the reference. Another thread's report may change the
    // slot's current controller as soon as this returns.
    const auto lock = callbacks.Lock();
    return slots[type].current;
}

std::string IAAManager::GetPlacementId(AdType type, int idKey) const {
    // Any type other than Rewarded reads the rewarded-interstitial catalog, so callers should pass
    // only the two rewarded types.
    const auto& catalog =
        type == AdType::Rewarded ? rewarded_IAAProductCatalog : rewardedInterstitial_IAAProductCatalog;
    return catalog ? catalog->GetId(idKey) : IAAProductCatalogAsset::null;
}

Task<> IAAManager::TLoadAds() {
    co_await Delay(1.5f);
    for (const AdType type : adTypes) {
        // Rewarded ads load even when advertising is switched off, because the player asks for
        // them; the other types need AdsEnable.
        if (IsRewarded(type) || IAAAPI::AdsEnable()) Load(type);
    }
    co_await Delay(0.25f);
    if (banner_AutoShow) Banner_Show();
    if (native_AutoShow) Native_Show();
}

void IAAManager::Load(AdType type, int except) {
    // Update already holds this lock when a retry gets here, so it has to allow nested locking on
    // one thread.
    const auto lock = callbacks.Lock();
    for (int i = 0; i < std::ssize(adControllers); ++i) {
        // With three controllers and `except` 1, controllers 0 and 2 load. Skipping the only
        // controller would leave nobody to load, hence the second condition.
        if (i != except || adControllers.size() == 1) adControllers[i]->LoadAd(type);
    }
}

void IAAManager::Update() {
    const auto lock = callbacks.Lock();
    for (const AdType type : adTypes) {
        Guarded([&] { UpdateRetry(type); });
        if (!IsFullScreen(type)) UpdatePendingShow(type);
    }
}

void IAAManager::UpdateRetry(AdType type) {
    Slot& slot = slots[type];
    // Without a network the retry stays armed and goes out on the first frame that has one. A
    // failure at 10.0 is not retried at 13.0 but on the first later frame.
    if (!slot.loadFailed || Time::Unscaled() - slot.loadFailed_Time <= reloadTime || !IAAAPI::Networkable()) return;
    // Disarmed before loading, so that a failure reported from inside Load can arm the next retry
    // without being overwritten here.
    slot.loadFailed = false;
    Load(type, slot.loadFailed_Index);
}

void IAAManager::OnLoad_Success(AdType type, int index) {
    const auto lock = callbacks.Lock();
    Slot& slot = slots[type];
    const Ref<AAdController> reporter = adControllers.at(index);
    // Strictly better only: a repeated success of the current controller changes nothing, while a
    // better-ranked one that loads later takes its place.
    if (!slot.current || Rank(*reporter, type) < Rank(*slot.current, type)) slot.current = reporter;
    slot.loadFailed_Count = 0;
    // Raised for banner and native only, as Update runs UpdatePendingShow, which consumes the
    // flag, for just those types.
    slot.loadSuccess = !IsFullScreen(type);

    if (type == AdType::Rewarded) return LogReport(type, index, "OnLoad_Success");
    Post(type, index, "OnLoad_Success");
}

void IAAManager::OnLoad_Failed(AdType type, int index, const std::string& reason) {
    const auto lock = callbacks.Lock();
    Slot& slot = slots[type];
    // Another controller's failure must not discard an ad that the current one still holds.
    if (slot.current && slot.current->Index() == index) slot.current = nullptr;
    // The count is shared by all controllers of the type. Failures 1 to 3 arm a retry, each
    // replacing the time and index of the one before; 4 to 6 arm none; the 7th sets the count to
    // 0, so the 8th counts as the first and arms again.
    if (++slot.loadFailed_Count <= loadFailed_MaxCount) {
        slot.loadFailed = true;
        slot.loadFailed_Time = Time::Unscaled();
        slot.loadFailed_Index = index;
    } else if (slot.loadFailed_Count >= loadFailed_RestartCount) {
        slot.loadFailed_Count = 0;
    }

    if (type == AdType::Rewarded) return LogReport(type, index, "OnLoad_Failed", reason);
    Post(type, index, "OnLoad_Failed", {}, reason);
}

void IAAManager::AdController_OnAdRevenue(const AdRevenueInfo& adRevenueInfo) {
    // Captured by value, because the caller's reference need not outlive this call.
    ThreadingManager::RunOnMainThread([adRevenueInfo] { IAAAPI::AdController_OnAdRevenue(adRevenueInfo); });
}

void IAAManager::Post(AdType type, int index, std::string_view report, std::function<void()> work,
                      std::optional<std::string> reason) {
    // The work may capture a bare `this`, since it runs only after this reference proves that the
    // manager still exists. The report name is captured as a view, so pass string literals.
    ThreadingManager::RunOnMainThread([=, self = Ref<IAAManager>(this)] {
        if (!self) return;
        if (work) Guarded<EngineError>(work);
        self->LogReport(type, index, report, reason);
    });
}

void IAAManager::LogReport(AdType type, int index, std::string_view report,
                           const std::optional<std::string>& reason) const {
    if (!enable_Debug) return;
    const std::string name = adControllers.at(index)->AdsControllerName();
    // The presence of a reason, even an empty one, makes the line an error.
    if (reason) {
        Log::Error("{}_{}: {}\nReason: {}", LogName(type, report), report, name, *reason);
    } else {
        Log::Info("{}_{}: {}", LogName(type, report), report, name);
    }
}

}  // namespace MySystem::PluginSys::IAASys
