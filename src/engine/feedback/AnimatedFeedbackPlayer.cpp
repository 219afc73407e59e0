/*
 * Listens from creation to the clip events of the nearest animator, and calls `Play` once for a
 * listed name, even one listed twice.
 */
#include "engine/feedback/AnimatedFeedbackPlayer.h"

#include "engine/animation/Animator.h"

namespace Engine {

void AnimatedFeedbackPlayer::Describe(Type<AnimatedFeedbackPlayer>& type) {
    type.Base<FeedbackPlayer>().Field("events", &AnimatedFeedbackPlayer::events);
}

void AnimatedFeedbackPlayer::OnCreate() {
    Owner().GetComponentInParents<Animator>()->clipEvent.Add(this, [this](const std::string& name) {
        if (std::ranges::count(events, name) > 0) Play();
    });
}

}  // namespace Engine
