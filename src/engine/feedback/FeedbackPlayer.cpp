/*
 * Starts the feedbacks of a list, at once or through delayed jobs, and keeps the time until which
 * they count as playing. Both ways end in `PlayNow`, which guards each effect on its own.
 */
#include "engine/feedback/FeedbackPlayer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

void FeedbackPlayer::Describe(Type<FeedbackPlayer>& type) {
    type.Field("feedbacks", &FeedbackPlayer::feedbacks)
        .Method("Play", static_cast<void (FeedbackPlayer::*)()>(&FeedbackPlayer::Play))
        .Method("Stop", &FeedbackPlayer::Stop);
}

void FeedbackPlayer::Initialize() {
    // The flag is set before any feedback runs, so a call from inside one returns at once.
    if (std::exchange(isInitialized, true)) return;
    // A null in content's list is read as an empty pointer, which the loops below would
    // dereference.
    std::erase(feedbacks, nullptr);
    for (const auto& feedback : feedbacks) Guarded([&] { feedback->Initialize(Owner()); });
}

void FeedbackPlayer::Begin(std::optional<Vec3> position, float intensity) {
    if (!IsActiveAndEnabled()) return;
    Initialize();
    std::erase_if(delayed, [](const Job& job) { return !job.IsRunning(); });
    for (const auto& feedback : feedbacks) {
        // Position and intensity are copied, as a delayed job runs after `Begin` has returned.
        const auto play = [=, this, due = feedback.get()] { PlayNow(*due, position, intensity); };
        if (feedback->delay > 0) {
            delayed.push_back(After(feedback->delay, play));
        } else {
            play();
        }
    }
}

void FeedbackPlayer::PlayNow(Feedback& feedback, std::optional<Vec3> position, float intensity) {
    // The later end wins: after a feedback of 0.5 seconds, one of 0.2 started at the same time
    // shortens nothing.
    playingUntil = std::max(playingUntil, Time::Unscaled() + feedback.Duration());
    // A faulty effect must not break off the blow that called for it.
    Guarded([&] { feedback.Play({Owner(), position, intensity}); });
}

void FeedbackPlayer::Stop() {
    // Disabling calls this too, perhaps before anything has played, when the feedbacks are not yet
    // initialized.
    if (!isInitialized) return;
    for (Job& job : delayed) job.Cancel();
    playingUntil = 0;
    for (const auto& feedback : feedbacks) Guarded([&] { feedback->Stop(); });
}

bool FeedbackPlayer::IsPlaying() const {
    return Time::Unscaled() < playingUntil || std::ranges::any_of(delayed, &Job::IsRunning);
}

}  // namespace Engine
