/*
 * Stands in for both Play services, reviews and updates, by handing back the values of its fields
 * through the courier. Each answer is captured when the call is made, so a field changed
 * afterwards affects the next call.
 */
#pragma once

#include "engine/core/AppLocal.h"
#include "kits/googleplay/IPlayReview.h"
#include "kits/googleplay/IPlayUpdate.h"
#include "kits/local/Courier.h"

namespace Kits {

/// A store that shows nothing. The public fields say how it answers next, or show what it was asked to do.
class LocalGooglePlay : public IPlayReview, public IPlayUpdate {
public:
    Answer<Request> RequestReviewFlow() override { return Soon(Request{requestError, "local-review"}); }
    Answer<ReviewError> LaunchReviewFlow(const std::string&) override { return Soon(launchError); }

    Answer<Check> GetUpdateInfo() override { return Soon(check); }
    Answer<UpdateError> StartUpdate(UpdateKind kind) override {
        // Recorded even if the outcome or updateError makes the update fail.
        startedUpdate = kind;
        return Soon(updateError);
    }
    Answer<UpdateError> CompleteUpdate() override {
        isUpdateInstalled = true;
        return Soon(UpdateError::NoError);
    }

    Outcome outcome = Outcome::Success;
    ReviewError requestError = ReviewError::NoError, launchError = ReviewError::NoError;
    Check check{.info = AppUpdateInfo()};
    UpdateError updateError = UpdateError::NoError;
    std::optional<UpdateKind> startedUpdate;
    bool isUpdateInstalled = false;

private:
    template <class T>
    Answer<T> Soon(T value) const {
        // Outcome::Failure ends the answer with an exception, whereas the error fields arrive as
        // ordinary values of a successful one.
        return AnswerSoon<T>(Engine::AppLocal<Courier>(), outcome, std::move(value));
    }
};

}  // namespace Kits
