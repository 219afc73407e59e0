/*
 * Runs the full-screen placeholder from Present to the click that closes it. Present stores the
 * delays and the callback and starts the clock, Refresh then redraws the progress from that clock
 * on every frame, and OnClick_Close removes the screen and reports whether the reward was earned.
 * The callback doubles as the sign that the ad is still open.
 */
#include "kits/local/PlaceholderAdView.h"

#include "engine/Application.h"
#include "engine/data/Type.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace Kits {

using namespace Engine;

void PlaceholderAdView::Describe(Type<PlaceholderAdView>& type) {
    type.Field("networkText", &PlaceholderAdView::networkText)
        .Field("countdownText", &PlaceholderAdView::countdownText)
        .Field("closeText", &PlaceholderAdView::closeText)
        .Field("progressBar", &PlaceholderAdView::progressBar)
        .Field("closeButton", &PlaceholderAdView::closeButton)
        .Method("OnClick_Close", &PlaceholderAdView::OnClick_Close);
}

void PlaceholderAdView::Present(const std::string& networkName, float closeDelay, std::optional<float> rewardDelay,
                                std::function<void(bool)> closed) {
    this->closeDelay = closeDelay;
    this->closed = std::move(closed);
    hasReward = rewardDelay.has_value();
    // The bar and countdown run for the reward delay when there is one, while the close button
    // follows closeDelay. With 2 and 5 seconds, at 3 seconds the button is up, the text says
    // "Reward in 2", and closing earns nothing.
    length = rewardDelay.value_or(closeDelay);
    startTime = Time::Unscaled();

    networkText->SetText(networkText->Text(), {networkName});
    // Fills in the texts, bar and button at once instead of waiting for the first OnFrame.
    Refresh();
    Owner().KeepAcrossScenes();
    // Paired with the call in OnClick_Close that lifts the cover again.
    Application::Current().SetCovered(true);
}

bool PlaceholderAdView::HasRunOut() const {
    return Time::Unscaled() - startTime >= length;
}

void PlaceholderAdView::Refresh() {
    const auto elapsed = static_cast<float>(Time::Unscaled() - startTime);
    // Testing HasRunOut first also avoids dividing by a length of zero, since such an ad has run
    // out from the start.
    progressBar->fillAmount = HasRunOut() ? 1 : elapsed / length;
    closeButton->SetActive(elapsed >= closeDelay);

    if (HasRunOut()) {
        countdownText->SetText(hasReward ? "Reward earned" : "Thanks for waiting");
    } else {
        // Rounded up, so the last fraction of a second still reads 1 and not 0.
        countdownText->SetText(hasReward ? "Reward in {0}" : "Continue in {0}",
                               {std::to_string(static_cast<int>(std::ceil(length - elapsed)))});
    }
    // Without a reward the button appears just as the wait ends, so the skip text is meant for
    // rewarded ads.
    closeText->SetText(HasRunOut() ? "Continue" : "Skip, no reward");
}

void PlaceholderAdView::OnClick_Close() {
    // Empty once the ad has been closed, so a second click neither reports again nor lifts the
    // cover twice.
    if (!closed) return;
    Owner().Destroy();
    Application::Current().SetCovered(false);
    // The member is emptied before the callback runs, so a close that arrives during the callback
    // is ignored.
    std::exchange(closed, nullptr)(hasReward && HasRunOut());
}

}  // namespace Kits
