#pragma once

#include <span>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "support/TestApp.h"

// For tests that have called `AudioOutput::OpenLoopback`.
namespace Engine {

/// Quieter than this cannot be heard.
inline constexpr float silence = 1e-4f;

/// The samples of the next `seconds`.
inline std::vector<Vec2> Record(TestApp& app, double seconds) {
    AudioOutput::TakeRecording();
    app.Run(seconds);
    return AudioOutput::TakeRecording();
}

/// The root mean square of each side over the next `seconds`, after two frames for a change to settle.
inline Vec2 Listen(TestApp& app, double seconds = 0.1) {
    app.Frames(2);
    const std::vector<Vec2> samples = Record(app, seconds);
    Vec2 energy(0);
    for (const Vec2 sample : samples) energy += sample * sample;
    return glm::sqrt(energy / static_cast<float>(samples.size()));
}

}  // namespace Engine
