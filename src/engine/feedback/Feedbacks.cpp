/*
 * Carries out each kind of feedback by handing its described settings, and what it needs of the
 * cue, to the system that does the work: particles, renderer, camera, vignette shakers, time
 * manager or haptics. The cue's intensity scales the strength of an effect, never its length.
 */
#include "engine/feedback/Feedbacks.h"

#include "engine/feedback/FeedbackTimeManager.h"
#include "engine/feedback/VignetteShaker.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {

// `Base<Feedback>()` does two things for each kind here: it brings in `delay`, and it lets
// `CastTo` accept the class when content names it in a player's list.
void ParticlesFeedback::Describe(Type<ParticlesFeedback>& type) {
    type.Base<Feedback>().Field("particles", &ParticlesFeedback::particles);
}

void ParticlesFeedback::Play(const FeedbackCue& cue) {
    // The optional itself is passed, not `Place()`, so the particle system can tell that no
    // position was given.
    particles->Play(cue.position);
}

void ParticlesFeedback::Stop() {
    if (particles) particles->Stop();
}

void FlashFeedback::Describe(Type<FlashFeedback>& type) {
    type.Base<Feedback>()
        .Field("renderer", &FlashFeedback::renderer)
        .Field("color", &FlashFeedback::color)
        .Field("seconds", &FlashFeedback::seconds);
}

void FlashFeedback::Initialize(SceneObject& source) {
    // A renderer set by content is kept; the search is only for when there is none.
    if (!renderer) renderer = source.GetComponentInParents<ModelRenderer>();
}

void FlashFeedback::Play(const FeedbackCue& cue) {
    // Only alpha follows the intensity: 0.5 at intensity 3 makes 1.5, which is clamped to 1.
    renderer->Flash(color.WithAlpha(Clamp01(color.a * cue.intensity)), seconds);
}

void FlashFeedback::Stop() {
    if (renderer) renderer->Flash(color, 0);
}

void CameraShakeFeedback::Describe(Type<CameraShakeFeedback>& type) {
    type.Base<Feedback>()
        .Field("degrees", &CameraShakeFeedback::degrees)
        .Field("seconds", &CameraShakeFeedback::seconds)
        .Field("frequency", &CameraShakeFeedback::frequency);
}

void CameraShakeFeedback::Play(const FeedbackCue& cue) {
    // Intensity widens the angle alone, so 2 degrees at 1.5 become 3 for the same time. Without a
    // main camera nothing happens.
    if (const Ref<Camera> camera = Camera::Main()) camera->Shake(degrees * cue.intensity, seconds, frequency);
}

void VignetteFeedback::Describe(Type<VignetteFeedback>& type) {
    type.Base<Feedback>().Field("seconds", &VignetteFeedback::seconds).Field("peak", &VignetteFeedback::peak);
}

void VignetteFeedback::Play(const FeedbackCue& cue) {
    for (VignetteShaker* shaker : VignetteShaker::All()) shaker->Shake(seconds, cue.intensity, peak);
}

void SlowMotionFeedback::Describe(Type<SlowMotionFeedback>& type) {
    type.Base<Feedback>().Field("speed", &SlowMotionFeedback::speed).Field("seconds", &SlowMotionFeedback::seconds);
}

void SlowMotionFeedback::Play(const FeedbackCue&) {
    // The manager applies this after the frame, and while several run the lowest speed holds. A
    // scene without a manager skips it.
    if (const Ref<FeedbackTimeManager> manager = FeedbackTimeManager::Current()) manager->SlowDown(speed, seconds);
}

void HapticFeedback::Describe(Type<HapticFeedback>& type) {
    type.Base<Feedback>().Field("strength", &HapticFeedback::strength).Field("seconds", &HapticFeedback::seconds);
}

void HapticFeedback::Play(const FeedbackCue& cue) {
    // Strength is held to the range 0 to 1 after scaling: 0.6 at intensity 2 gives 1, not 1.2.
    Haptics::Play({Clamp01(strength * cue.intensity), seconds});
}

void EventFeedback::Describe(Type<EventFeedback>& type) {
    type.Base<Feedback>().Field("onPlay", &EventFeedback::onPlay);
}

}  // namespace Engine
