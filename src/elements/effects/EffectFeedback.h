#pragma once

#include "elements/effects/EffectReference.h"
#include "engine/feedback/Feedback.h"

namespace MySystem::GameElementSys::EffectSys {

/// Plays a pooled effect at the cue's place, where it stays. Nothing shows in a scene without an `EffectManager`.
class EffectFeedback : public Feedback {
public:
    static void Describe(Type<EffectFeedback>& type);
    void Play(const FeedbackCue& cue) override;

    EffectReference effect;
    /// Plays it at the player's own object even when the cue has a position: at the feet, say, and not at the blow.
    bool atSource = false;
};

}  // namespace MySystem::GameElementSys::EffectSys
