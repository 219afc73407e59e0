/*
 * Stands between the game and the ad manager: it holds the actions that wait for an ad, asks the
 * manager to show it, and runs them when the manager reports back. `State` keeps one request for
 * each ad type along with the interstitial counts, while the game's callbacks are shared by the
 * whole process. A request begins in `Show` and ends with a failure, a reward or the closing of an
 * interstitial, and each of these takes it out of the state before raising its events. A success
 * report only counts the show and leaves the request waiting.
 */
#include "ads/core/IAAAPI.h"

#include <map>

#include "ads/core/IAAManager.h"
#include "framework/core/GameRoot.h"
#include "framework/networking/CheckNetworking.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteManager.h"
#include "services/remote/RemotePrefs.h"

namespace MySystem::PluginSys::IAASys {

using AnalyticsSys::AnalyticsManager;
using AnalyticsSys::AnalyticsStructures::IAA_Status;
using RemoteSys::RemotePrefs;

namespace {

/// The interstitials started in this run, and the real time of the last.
struct AdInterShowData {
    void Count() {
        ++showCount;
        showTime = Time::Unscaled();
    }
    // A count below 1 or a time of 0 or less switches that limit off. With a `leastTime` of 30 and
    // the last show at 100, the time limit holds until 130. Before the first show the wait is
    // measured from 0 on the clock.
    bool Allows(int mostCount, float leastTime) const {
        return (mostCount < 1 || showCount <= mostCount) &&
               (leastTime <= 0 || Time::Unscaled() - showTime >= leastTime);
    }

    int showCount = 0;
    double showTime = 0;
};

/// A show that the game has asked for. An interstitial's `onDone` is its navigation, which follows a failure too.
struct Request {
    // Stays -1 for an interstitial and for an empty request; a reward is matched against it.
    int idKey = -1;
    std::string id, panel;
    Event<> onDone, onFailed;
};

struct State {
    // The placement last asked about, until an interstitial starts and is counted for it.
    std::string adInterstitial_ShowKey;
    AdInterShowData adInterstitial_Global;
    std::map<std::string, AdInterShowData> adInterShowDatas;
    PerAdType<std::unique_ptr<Request>> requests;
};

State& TheState() {
    return AppLocal<State>();
}

/// An empty one while none is in progress.
Request& HeldRequest(AdType type) {
    std::unique_ptr<Request>& held = TheState().requests[type];
    if (!held) held = std::make_unique<Request>();
    return *held;
}

/// Taken before its actions run, which may well make the next request.
std::unique_ptr<Request> TakeRequest(AdType type) {
    // Makes an empty request when none is held, so the result is never null and callers raise its
    // events unchecked.
    HeldRequest(type);
    return std::move(TheState().requests[type]);
}

// Null both when there is no manager and while it is still starting, so callers need a single
// check.
Ref<IAAManager> InitializedManager() {
    const Ref<IAAManager> manager = IAAManager::Instance();
    return manager && manager->IsInitialized() ? manager : nullptr;
}

// Any of its functions may be null, so each call here tests the pointer first and falls back to a
// neutral value.
IAAGame connected;

std::string CurrentPanelName() {
    return connected.currentPanelName ? connected.currentPanelName() : "";
}

int HighestLevelIndex() {
    return connected.highestLevelIndex ? connected.highestLevelIndex() : 0;
}

std::string PlacementId(AdType type, int idKey) {
    const Ref<IAAManager> manager = IAAManager::Instance();
    return manager ? manager->GetPlacementId(type, idKey) : "";
}

void SendStatus(AdType type, IAA_Status::Action action, const Request& request, const std::string& message = "") {
    // Guarded, so that an exception while reporting does not break off the ad's own sequence.
    Guarded([&] {
        AnalyticsManager::LogEvent(IAA_Status{.type = static_cast<IAA_Status::Type>(type),
                                              .action = action,
                                              .id = request.id,
                                              .panel = request.panel,
                                              .message = message,
                                              .enableAds = AnalyticsSys::ToText(IAAAPI::AdsEnable()),
                                              .internetable = AnalyticsSys::ToText(IAAAPI::Internetable()),
                                              .networkable = AnalyticsSys::ToText(IAAAPI::Networkable())});
    });
}

/// The request is held before the show is asked for, since its end may be reported from inside that call.
bool Show(AdType type, int idKey, IAAAPI::Action onDone, IAAAPI::Action onFailed) {
    // Discards whatever an earlier request still holds, so that its actions cannot run for this
    // ad.
    TakeRequest(type);
    // Do not use this reference once the manager has been asked: a report from inside that call
    // may already have destroyed the request.
    Request& request = HeldRequest(type);
    request.idKey = idKey;
    if (IsRewarded(type)) request.id = PlacementId(type, idKey);
    request.panel = CurrentPanelName();
    if (onDone) request.onDone.Add(std::move(onDone));
    if (onFailed) request.onFailed.Add(std::move(onFailed));
    SendStatus(type, IAA_Status::Action::Start, request);

    // Stays false when there is no ready manager or when the call throws, so both end as a failed
    // show.
    bool hasStarted = false;
    if (const Ref<IAAManager> manager = InitializedManager()) {
        Guarded(
            [&] { hasStarted = IsRewarded(type) ? manager->ShowRewarded(type, idKey) : manager->Interstitial_Show(); });
    }
    // This ends the request just made. For an interstitial it runs `onDone`, so the game's
    // navigation goes on without an ad.
    if (!hasStarted) IAAAPI::AdsManager_OnShowFailed(type, "Loading");
    return hasStarted;
}

}  // namespace

void IAAAPI::Connect(const IAAGame& game) {
    connected = game;
}

const IAAGame& IAAAPI::Game() {
    return connected;
}

bool IAAAPI::AdsEnable() {
    return connected.adsEnable && connected.adsEnable();
}

bool IAAAPI::Networkable() {
    return NetworkingSys::CheckNetworking::Networkable();
}
bool IAAAPI::Internetable() {
    return NetworkingSys::CheckNetworking::Internetable();
}
bool IAAAPI::AdsAllow_AppOpen_FocusGame() {
    return RemotePrefs::AdsAllow_AppOpen_FocusGame();
}
float IAAAPI::AdsParam_AppOpen_CycleShowTime() {
    return RemotePrefs::AdsParam_AppOpen_CycleShowTime();
}

bool IAAAPI::CanShowInterstitial(const std::string& key) {
    State& state = TheState();
    // Remembered whatever the answer is, and replaced by the next question, so ask about a
    // placement right before showing its ad.
    state.adInterstitial_ShowKey = key;
    // Creates a zero record for a placement not seen before. References into a map stay valid when
    // others are added.
    const AdInterShowData& local = state.adInterShowDatas[key];

    RemoteSys::AdInterConditional rule;
    const Ref<RemoteSys::RemoteManager> remote = RemoteSys::RemoteManager::Instance();
    // Without a rule for this placement the remote default alone decides, and neither the level
    // nor the counts are looked at.
    if (!remote || !remote->GetAdInterConditional(key, rule))
        return RemotePrefs::AdsParam_Interstitial_ConditionalDefault();

    // Every condition must hold. A `levelIndex` of 5 requires a highest level of at least 5, and
    // one below 1 requires nothing. The global limits look at all interstitials, the local ones at
    // those counted for this key.
    return rule.enable && (rule.levelIndex < 1 || HighestLevelIndex() >= rule.levelIndex) &&
           state.adInterstitial_Global.Allows(rule.globalCount, rule.globalTime) &&
           local.Allows(rule.localCount, rule.localTime);
}

void IAAAPI::ShowAdInterstitial(Action interAction, bool canShowAd) {
    if (canShowAd) {
        // An interstitial has no placement key, hence -1, and no failure action, because its one
        // action follows either outcome.
        Show(AdType::Interstitial, -1, std::move(interAction), nullptr);
    } else if (interAction) {
        // No request is made on this path, so no status is sent and a request already held stays
        // as it is.
        Guarded(interAction);
    }
}

bool IAAAPI::ShowAdRewarded(int rewardedIdKey, Action rewardedRewardedAction, Action rewardedFailAction) {
    return Show(AdType::Rewarded, rewardedIdKey, std::move(rewardedRewardedAction), std::move(rewardedFailAction));
}

bool IAAAPI::ShowAdRewardedInterstitial(int rewardedIdKey, Action rewardedRewardedAction, Action rewardedFailAction) {
    return Show(AdType::RewardedInterstitial, rewardedIdKey, std::move(rewardedRewardedAction),
                std::move(rewardedFailAction));
}

// Makes an empty request if none is held, so a listener can always be added, but the next `Show`
// drops it.
Event<>& IAAAPI::AdInterAction() {
    return HeldRequest(AdType::Interstitial).onDone;
}

Event<>& IAAAPI::AdRewardedRewardedAction() {
    return HeldRequest(AdType::Rewarded).onDone;
}

Event<>& IAAAPI::AdRewardedFailedAction() {
    return HeldRequest(AdType::Rewarded).onFailed;
}

Event<>& IAAAPI::AdRewardedInterstitialRewardedAction() {
    return HeldRequest(AdType::RewardedInterstitial).onDone;
}

Event<>& IAAAPI::AdRewardedInterstitialFailedAction() {
    return HeldRequest(AdType::RewardedInterstitial).onFailed;
}

std::string IAAAPI::GetAdRewardedId(int rewardedIdKey) {
    return PlacementId(AdType::Rewarded, rewardedIdKey);
}
std::string IAAAPI::GetAdRewardedInterstitialId(int rewardedIdKey) {
    return PlacementId(AdType::RewardedInterstitial, rewardedIdKey);
}

void IAAAPI::AdsManager_OnShowSuccess(AdType type) {
    State& state = TheState();
    switch (type) {
        case AdType::Interstitial:
            ++IAAData::Instance()->interstitial_ShowSuccessCount;
            state.adInterstitial_Global.Count();
            // The key is cleared as it is counted, so one question counts for one show. A second
            // show without a new question raises only the global count.
            if (!state.adInterstitial_ShowKey.empty())
                state.adInterShowDatas[std::exchange(state.adInterstitial_ShowKey, "")].Count();
            break;
        case AdType::Rewarded: ++IAAData::Instance()->rewarded_ShowSuccessCount; break;
        case AdType::RewardedInterstitial: ++IAAData::Instance()->rewardedInterstitial_ShowSuccessCount; break;
        // Other types have no counter here, and send no status either.
        default: return;
    }
    // Only looked at, not taken: the actions still wait for the reward or the closing.
    SendStatus(type, IAA_Status::Action::Success, HeldRequest(type));
}

void IAAAPI::AdsManager_OnShowFailed(AdType type, const std::string& reason) {
    if (type == AdType::AppOpen) return;
    // Owned here for the rest of the call, so the status below can still read it even if an action
    // has started another show.
    const std::unique_ptr<Request> request = TakeRequest(type);
    (IsRewarded(type) ? request->onFailed : request->onDone).Raise();
    SendStatus(type, IAA_Status::Action::Failed, *request, reason);
}

void IAAAPI::AdsManager_OnInterstitialClose() {
    // A repeated close finds an empty request and runs nothing.
    TakeRequest(AdType::Interstitial)->onDone.Raise();
}

// Call it for the two rewarded types only, since any type but `Rewarded` is counted as a rewarded
// interstitial. The count rises before the key is compared, so it includes rewards that match no
// request.
void IAAAPI::AdsManager_OnRewarded(AdType type, int rewardedIdKey) {
    IAAData& data = *IAAData::Instance();
    ++(type == AdType::Rewarded ? data.rewarded_RewardedCount : data.rewardedInterstitial_RewardedCount);

    // If key 3 was requested, a reward for 3 runs `onDone`, while one for 5 ends the request as
    // failed. An empty request has -1 and so does not match either key.
    if (rewardedIdKey == HeldRequest(type).idKey) {
        const std::unique_ptr<Request> request = TakeRequest(type);
        request->onDone.Raise();
        SendStatus(type, IAA_Status::Action::Rewarded, *request);
    } else {
        AdsManager_OnShowFailed(type, invalidItemMessage);
    }
    // Last, so that the save comes after the count and after whatever the action has changed.
    GameRoot::SaveData();
}

void IAAAPI::AdController_OnAdRevenue(const AdRevenueInfo& adRevenueInfo) {
    IAAData& data = *IAAData::Instance();
    data.totalRevenue += adRevenueInfo.value;
    data.razuveTroas += adRevenueInfo.value;
    AnalyticsManager::LogEvent_AdRevenue(adRevenueInfo);

    // The whole sum is reported, not just the threshold: at a threshold of 10, impressions of 4, 4
    // and 4 send 12 on the third, and the sum starts again at 0. `totalRevenue` is left to grow.
    if (data.razuveTroas >= RemotePrefs::Razuve_threshold()) {
        AnalyticsManager::LogEvent_Revenue("ad_revenue_with_threshold", data.razuveTroas, AdRevenueInfo::dollarCode);
        data.razuveTroas = 0;
    }
}

}  // namespace MySystem::PluginSys::IAASys
