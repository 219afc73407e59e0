/*
 * Runs the in-app review in two steps: `TRequestReviewFlow` obtains a token and
 * `TLaunchReviewFlow` spends it. `playReviewInfo` carries the token between them.
 */
#include "services/googleplay/IAReviewController.h"

#include "framework/core/GameRoot.h"
#include "framework/core/PlatformUtilities.h"
#include "kits/Kit.h"
#include "kits/googleplay/IPlayReview.h"

namespace MySystem::PluginSys::GooglePlaySys {

using Kits::ReviewError;

void IAReviewController::Initialize() {
    if (!PlatformUtilities::IsPlatform_Android()) return;
    isInitialized = Guarded([this] { reviewManager = &Kits::Get<Kits::IPlayReview>(); });
}

Task<> IAReviewController::TRequestReviewFlow() {
    if (!isInitialized) co_return;
    // Drops the earlier token before waiting, so a failed request leaves nothing to launch.
    Clear();
    const Kits::IPlayReview::Request request =
        co_await Kits::AwaitOr(reviewManager->RequestReviewFlow(), {ReviewError::ErrorRequestingFlow});
    if (request.error == ReviewError::NoError) {
        playReviewInfo = request.token;
    } else {
        Log::Error("IAReviewController\nTRequestReviewFlow\n{}", EnumName(request.error));
    }
}

Task<bool> IAReviewController::TLaunchReviewFlow() {
    // Taken out before any check or wait, so the token is used up even when the launch fails, and
    // a second call made meanwhile finds none and returns false.
    const std::optional<std::string> token = std::exchange(playReviewInfo, std::nullopt);
    if (!isInitialized || !token) co_return false;

    const ReviewError error =
        co_await Kits::AwaitOr(reviewManager->LaunchReviewFlow(*token), ReviewError::ErrorLaunchingFlow);
    if (error != ReviewError::NoError) {
        Log::Error(EnumName(error));
        co_return false;
    }
    GameRoot::DisableFocus();
    co_return true;
}

}  // namespace MySystem::PluginSys::GooglePlaySys
