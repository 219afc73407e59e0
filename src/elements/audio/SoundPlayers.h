#pragma once

#include "elements/audio/AudioSoundReference.h"
#include "engine/feedback/Feedback.h"

// The ways in which content plays a sound. All are silent in a scene without the audio managers.

namespace MySystem::GameElementSys::AudioSys {

/// Plays its sound where its object is.
class SoundPlayer : public Component {
public:
    static void Describe(Type<SoundPlayer>& type);
    void Play();

    LightweightSys::AudioSoundReference sound;
    bool playOnEnable = false;

protected:
    void OnEnable() override;
};

/// Plays its sound for every button that is clicked, anywhere.
class ButtonClickSound : public SoundPlayer {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Plays its sound at the cue's place.
class SoundFeedback : public Feedback {
public:
    static void Describe(Type<SoundFeedback>& type);
    void Play(const FeedbackCue& cue) override;

    LightweightSys::AudioSoundReference sound;
};

}  // namespace MySystem::GameElementSys::AudioSys
