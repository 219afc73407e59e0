#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioDevice.h"

namespace Engine {

/// Moves every source on once a frame and hands what can be heard to the device. It stands behind `AudioOutput` and
/// `AudioListener`.
class AudioSystem {
public:
    AudioSystem();

    /// Throws when the device cannot be had.
    void Open(AudioDevice::Kind kind);
    bool Reset(const AudioOutputConfiguration& wanted);

    std::unique_ptr<AudioDevice> device;
    AudioOutputConfiguration configuration;
    Event<bool> configurationChanged;
    bool isListenerPaused = false;

private:
    void RunFrame();
    void Sound();
};

}  // namespace Engine
