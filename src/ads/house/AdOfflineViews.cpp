/*
 * Handles clicks on a promoted app's views and, for the two full-screen kinds, runs the countdown
 * that decides when closing is allowed and what it yields. ShowAd notes the start, each frame
 * refreshes the text and the close button from the elapsed time, and OnClick_Close hides the view
 * and passes the outcome to OnClosed, which tells the manager. Opening the store page does not
 * close a view.
 */
#include "ads/house/AdOfflineViews.h"

#include "ads/house/AdOfflineManager.h"
#include "engine/ui/UiText.h"

namespace MySystem::PluginSys::IAASys::AdOfflineSys {

namespace {
constexpr const char* description_Text = "{0:00} seconds remaining";
}  // namespace

void AAdOfflineView::Describe(Type<AAdOfflineView>& type) {
    type.Field("index", &AAdOfflineView::index)
        .Method("OnClick_OpenURL", &AAdOfflineView::OnClick_OpenURL)
        .Method("OnClick_Info", &AAdOfflineView::OnClick_Info)
        .Method("OnClick_Close", &AAdOfflineView::OnClick_Close);
}

void AAdOfflineView::LateStart(int newIndex) {
    index = newIndex;
    HideAd();
}

void AdOfflineBanner::OnClick_OpenURL() {
    AdOfflineManager::Instance()->OnClick_BannerAd_OpenURL(index);
}
void AdOfflineIcon::OnClick_OpenURL() {
    AdOfflineManager::Instance()->OnClick_IconAd_OpenURL(index);
}
void AdOfflineInterstitial::OnClick_OpenURL() {
    AdOfflineManager::Instance()->OnClick_InterAd_OpenURL(index);
}
void AdOfflineRewarded::OnClick_OpenURL() {
    AdOfflineManager::Instance()->OnClick_RewardAd_OpenURL(index);
}

void AAdOfflineCountdown::Describe(Type<AAdOfflineCountdown>& type) {
    type.Base<AAdOfflineView>()
        .Field("closeBt_Obj", &AAdOfflineCountdown::closeBt_Obj)
        .Field("description_TMP", &AAdOfflineCountdown::description_TMP);
}

void AAdOfflineCountdown::ShowAd() {
    showDateTime = Time::UtcNow();
    // Done before the view becomes active, so that it does not appear with the text and button
    // left from its last show.
    Refresh();
    AAdOfflineView::ShowAd();
}

// With a length of 10 and a skip time of 3 seconds, 2.4 seconds in leaves 7.6, shown as 8, with no
// close button. The button appears at 3 seconds, and the text goes away at 10. If the calendar
// falls behind the start, the start moves to the present and the full count begins again.
void AAdOfflineCountdown::Refresh() {
    // A calendar that is set back must not lock the player in.
    showDateTime = std::min(showDateTime, Time::UtcNow());
    const double remaining = Length() - Elapsed();
    closeBt_Obj->SetActive(Elapsed() >= SkipTime());
    description_TMP->SetEnabled(remaining > 0);
    if (remaining > 0) description_TMP->SetText(description_Text, {std::to_string(std::lround(remaining))});
}

void AAdOfflineCountdown::OnClick_Close() {
    // The clock decides here and not the button's state, so a call that comes too early leaves the
    // view up.
    if (Elapsed() < SkipTime()) return;
    // Hidden before the report, so that a show started in response to it is not hidden again by
    // this call.
    HideAd();
    OnClosed(Elapsed() >= Length());
}

void AdOfflineInterstitial::Describe(Type<AdOfflineInterstitial>& type) {
    type.Base<AAdOfflineCountdown>().Field("interstitial_SkipTime", &AdOfflineInterstitial::interstitial_SkipTime);
}

// SkipTime and Length return the same field for this view, so the argument adds nothing and is
// ignored.
void AdOfflineInterstitial::OnClosed(bool) {
    AdOfflineManager::Instance()->Interstitial_CloseAd();
}

void AdOfflineRewarded::Describe(Type<AdOfflineRewarded>& type) {
    type.Base<AAdOfflineCountdown>()
        .Field("rewarded_RewardTime", &AdOfflineRewarded::rewarded_RewardTime)
        .Field("rewarded_SkipTime", &AdOfflineRewarded::rewarded_SkipTime);
}

void AdOfflineRewarded::OnClosed(bool hasRunOut) {
    AdOfflineManager& manager = *AdOfflineManager::Instance();
    // Both calls lift the manager's pause and differ only in the event they raise.
    hasRunOut ? manager.Reward_OnRewarded() : manager.Reward_OnClose();
}

}  // namespace MySystem::PluginSys::IAASys::AdOfflineSys
