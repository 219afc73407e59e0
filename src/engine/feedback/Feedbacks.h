#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/feedback/Feedback.h"
#include "engine/math/Color.h"

// The kinds of feedback that the engine brings. Their seconds are real ones, so that slow motion does not drag them
// out.

namespace Engine {

class ModelRenderer;
class ParticleSystem;

/// Plays a particle system, and those below it, at the cue's position or else where they are.
class ParticlesFeedback : public Feedback {
public:
    static void Describe(Type<ParticlesFeedback>& type);
    void Play(const FeedbackCue& cue) override;
    void Stop() override;

    Ref<ParticleSystem> particles;
};

class FlashFeedback : public Feedback {
public:
    static void Describe(Type<FlashFeedback>& type);
    void Initialize(SceneObject& source) override;
    void Play(const FeedbackCue& cue) override;
    void Stop() override;
    float Duration() const override { return seconds; }

    /// Without one, the nearest on the player's object or above it.
    Ref<ModelRenderer> renderer;
    Color color{1, 1, 1, 0.8f};
    float seconds = 0.15f;
};

class CameraShakeFeedback : public Feedback {
public:
    static void Describe(Type<CameraShakeFeedback>& type);
    void Play(const FeedbackCue& cue) override;
    float Duration() const override { return seconds; }

    float degrees = 0.6f;
    float seconds = 0.18f;
    /// Swings a second. Near half the frame rate, the shake turns to flicker.
    float frequency = 13;
};

/// Sets off every `VignetteShaker`.
class VignetteFeedback : public Feedback {
public:
    static void Describe(Type<VignetteFeedback>& type);
    void Play(const FeedbackCue& cue) override;
    float Duration() const override { return seconds; }

    float seconds = 0.5f;
    /// In place of the shaker's own `remapIntensityOne`.
    std::optional<float> peak;
};

/// Needs a `FeedbackTimeManager` in the scene.
class SlowMotionFeedback : public Feedback {
public:
    static void Describe(Type<SlowMotionFeedback>& type);
    void Play(const FeedbackCue& cue) override;
    float Duration() const override { return seconds; }

    /// The share of the normal speed.
    float speed = 0.3f;
    float seconds = 0.4f;
};

class HapticFeedback : public Feedback {
public:
    static void Describe(Type<HapticFeedback>& type);
    void Play(const FeedbackCue& cue) override;

    /// 0..1.
    float strength = 0.5f;
    float seconds = 0.08f;
};

/// Calls the methods that content wires to it.
class EventFeedback : public Feedback {
public:
    static void Describe(Type<EventFeedback>& type);
    void Play(const FeedbackCue&) override { onPlay.Raise(); }

    Event<> onPlay;
};

}  // namespace Engine
