#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioOutput.h"

namespace Engine {

/// An open OpenAL device, with a channel for each playback that it follows. There is at most one at a time.
class AudioDevice {
public:
    enum class Kind { Speakers, Loopback };

    /// Throws `EngineError` when there is no such device.
    AudioDevice(Kind kind, const AudioOutputConfiguration& configuration);
    ~AudioDevice();

    Kind GetKind() const { return kind; }
    /// Makes the playback heard from now until it is over, if it is not already and a channel is to be had.
    void Follow(const std::shared_ptr<const Playback>& playback);
    void RunFrame(double seconds, bool isPaused);

    /// What a loopback has mixed.
    std::vector<Vec2> recording;

private:
    struct Handles;

    void Record(double seconds);

    Kind kind;
    AudioOutputConfiguration configuration;
    std::unique_ptr<Handles> handles;
    std::list<AudioChannel> channels;
    /// The fraction of a frame of samples that the recording is behind.
    double owedFrames = 0;
};

}  // namespace Engine
