#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

namespace Engine {

/// One playing of a clip. It runs on the application's clock, and the device, if there is one, only follows it; so
/// the game sees the same with and without a device.
struct Playback {
    enum class State {
        Running,
        Paused,
        /// By the clock. A device that lags behind may play out the rest.
        Ended,
        Stopped,
    };

    std::shared_ptr<const AudioClip> clip;
    State state = State::Running;
    /// Real seconds until it starts.
    double delay = 0;
    /// Seconds into the clip.
    double position = 0;

    // How it sounds in this frame. Kept up only while there is a device.

    bool loop = false;
    float gain = 0, pitch = 1;
    /// In the listener's space. Up to 1 long: the shorter, the more it comes from all round.
    Vec3 direction{0};
    /// Metres from the listener; negative until it is known.
    float distance = -1;
};

}  // namespace Engine
