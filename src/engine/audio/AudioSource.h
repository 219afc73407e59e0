#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/math/Curve.h"
#include "engine/scene/Listed.h"

namespace Engine {

struct Playback;

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

/// Plays one clip at a time, in real time whatever the time scale. Disabling it stops the clip.
class AudioSource : public Listed<AudioSource> {
public:
    static void Describe(Type<AudioSource>& type);

    /// Starts `clip` from its beginning after `delay` seconds. Nothing plays unless the source is running and the clip
    /// playable.
    void Play(float delay = 0);
    void Stop();
    void Pause();
    void Unpause();
    /// True during the delay too, and false while paused.
    bool IsPlaying() const;

    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> outputGroup;
    bool loop = false;
    /// 0..1.
    float volume = 1;
    /// The factor on the clip's speed.
    float pitch = 1;

    /// -1 is left and 1 is right.
    float stereoPan = 0;
    /// 0 ignores where the source is; 1 hears it from there.
    float spatialBlend = 0;
    float dopplerLevel = 1;
    /// The degrees over which a placed sound is spread, 0..360.
    float spread = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    /// The metres between which the sound grows fainter.
    float minDistance = 1, maxDistance = 500;
    /// For `Custom`: the volume from `minDistance` (0) to `maxDistance` (1).
    Curve customRolloff{{0, 1}, {1, 0}};

    // The mixer has no effects and the world no reverb zones, so these change nothing that can be heard.
    bool bypassEffects = false, bypassListenerEffects = false, bypassReverbZones = false;
    float reverbZoneMix = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    void Advance(double seconds);
    /// Works out how the playback sounds to a listener with this place and turn.
    void Mix(Vec3 listenerPosition, Quat listenerRotation);
    float Rolloff(float distance) const;

    std::shared_ptr<Playback> playback;
};

}  // namespace Engine
