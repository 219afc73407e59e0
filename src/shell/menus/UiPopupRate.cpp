/*
 * Decides whether to ask for a rating, takes the stars and then hands over to the caller's action.
 * CanShow weighs the stored rating and a remote level rule; Setup resets the panels and keeps the
 * action. A star stores the rating at once and leads either to the store's review or to the
 * thanks. OnClick_BackBt logs the outcome and runs the action.
 */
#include "shell/menus/UiPopupRate.h"

#include "engine/ui/UiButton.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/googleplay/IAReviewController.h"
#include "services/remote/RemoteManager.h"
#include "shell/app/GameManager.h"
#include "shell/flow/MainFlowManager.h"
#include "shell/settings/SettingData.h"

namespace GameFlows::MainFlow::Ui {

using PluginSys::GooglePlaySys::IAReviewController;
using SettingSys::SettingData;

namespace {
// Stars are counted from 0, so the fifth has index 4.
constexpr int fifthStar = 4;
}

void UiPopupRate::Describe(Type<UiPopupRate>& type) {
    type.Base<AUiPanel>()
        .Field("ratePanel", &UiPopupRate::ratePanel)
        .Field("thankPanel", &UiPopupRate::thankPanel)
        .Field("feedbackPanel", &UiPopupRate::feedbackPanel)
        .Field("starBts", &UiPopupRate::starBts)
        .Field("highlight", &UiPopupRate::highlight)
        .Field("highlight1", &UiPopupRate::highlight1)
        .Method("OnClick_RateBt", &UiPopupRate::OnClick_RateBt);
}

bool UiPopupRate::CanShow() {
    const Ref<GamePlayReporter> report = MainFlowManager::CurrentLevelReporter();
    // The stored rating is a star's index: from 1 up, which is two stars or more, the popup is no
    // longer shown.
    return SettingData::Instance()->rate_Value <= 0 && report &&
           IsDueAfter(report->currentVirtualLevelIndex,
                      RemoteSys::RemoteManager::Instance()->ui_PopupRate_ConditionalData);
}

bool UiPopupRate::IsDueAfter(int virtualLevelIndex, const RemoteSys::Ui_PopupRate_ConditionalData& rule) {
    // Wide, because the rule comes from outside and may hold any int.
    const int64_t index = virtualLevelIndex;
    // Needed for back() below; with an empty list the popup is never due, whatever loopLevel says.
    if (rule.level.empty()) return false;
    // The list counts levels from 1 and the index from 0: with 3 and 7 in the list, index 2 is
    // due.
    if (std::ranges::find(rule.level, index + 1) != rule.level.end()) return true;
    const int64_t beyondLast = index - rule.level.back();
    // Repeats beyond the list: with a last entry of 7 and a loopLevel of 5, index 12 gives 5 and
    // is due, while 13 gives 6 and is not. A loopLevel of 0 turns the repeat off and must be ruled
    // out before the division.
    return beyondLast > 0 && rule.loopLevel != 0 && beyondLast % rule.loopLevel == 0;
}

void UiPopupRate::Initialized() {
    AUiPanel::Initialized();
    for (std::ptrdiff_t i = 0; i < std::ssize(starBts); ++i) {
        // Each handler captures its own i by value, which is how the shared method learns which
        // star was clicked.
        starBts[i]->onClick.Add(this, [this, i] { OnClick_StarBt(int(i)); });
    }
}

void UiPopupRate::Setup(std::function<void()> action) {
    currentRateIndex = -1;
    showThanksPanel = showFeedbackPanel = false;
    for (const Ref<UiButton>& star : starBts) star->Owner().SetLocalScale(Vec3(1));
    ratePanel->SetActive(true);
    thankPanel->SetActive(false);
    if (feedbackPanel) feedbackPanel->SetActive(false);
    RateAction = std::move(action);
    // The review is requested as the popup is set up, ahead of its launch in TRate, which happens
    // only on a fifth star.
    if (const auto review = IAReviewController::Instance()) review->Start(review->TRequestReviewFlow());
}

void UiPopupRate::OnClick_StarBt(int index) {
    if (highlight) highlight->SetActive(false);
    currentRateIndex = index;
    OnClick_RateBt();
}

void UiPopupRate::OnClick_RateBt() {
    // Written before the branch, so that every later way out logs this choice. Pressing the rate
    // button before any star stores -1, which is logged as a skip.
    SettingData::Instance()->rate_Value = currentRateIndex;
    if (currentRateIndex >= fifthStar) {
        Start(TRate());
    } else {
        Thank();
    }
}

Task<> UiPopupRate::TRate() {
    GameManager::DisableFocus();
    bool isReviewed = false;
    // Stays false without a controller, so that case goes on to the store page just as an
    // unsuccessful launch does.
    if (const auto review = IAReviewController::Instance()) isReviewed = co_await review->TLaunchReviewFlow();
    if (isReviewed) co_return OnClick_BackBt();

    GameManager::OpenURL(GameManager::GgGameLink());
    Thank();
    showThanksPanel = true;
}

void UiPopupRate::Thank() {
    ratePanel->SetActive(false);
    thankPanel->SetActive(true);
}

// Acts on the first focus change after a flag is set, whether focus is gained or lost, and then
// clears both flags so that later changes do nothing.
void UiPopupRate::OnFocus(bool) {
    if (showThanksPanel) {
        thankPanel->SetActive(true);
    } else if (showFeedbackPanel) {
        feedbackPanel->SetActive(true);
    }
    showThanksPanel = showFeedbackPanel = false;
}

void UiPopupRate::OnClick_BackBt() {
    using AnalyticsSys::AnalyticsStructures::Rate_Status;
    const SettingData& settings = *SettingData::Instance();
    // Only a negative rating counts as a skip. The value sent is the index, so five stars are
    // logged as 4.
    AnalyticsSys::AnalyticsManager::LogEvent(
        Rate_Status{.action = settings.rate_Value < 0 ? Rate_Status::Action::Skip : Rate_Status::Action::Rate,
                    .count = std::to_string(settings.rate_ShowCount),
                    .value = std::to_string(settings.rate_Value)});
    // The exchange empties RateAction before the action runs, so a second click cannot run it
    // again, and an action that calls Setup anew does not lose what it sets.
    if (RateAction) Guarded<EngineError>(std::exchange(RateAction, nullptr));
}

}  // namespace GameFlows::MainFlow::Ui
