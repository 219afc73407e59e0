#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Playback.h"
#include "engine/audio/SoundFile.h"

namespace Engine {

/// The OpenAL source that makes one playback heard. Loaded and streamed clips alike are fed to it in pieces, and a
/// loop's beginning is queued right behind its end, so there is no gap.
class AudioChannel {
public:
    AudioChannel(std::shared_ptr<const Playback> playback, SpeakerMode speakerMode);
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    bool Follows(const Playback& other) const { return playback.get() == &other; }
    /// False once it has nothing more to play.
    bool Update(bool isListenerPaused);

private:
    void ApplyMix();
    void Feed();
    /// Empty at the end of the clip.
    std::span<const int16_t> NextPiece();
    int Query(int name) const;

    std::shared_ptr<const Playback> playback;
    SpeakerMode speakerMode;
    unsigned source = 0;
    std::vector<unsigned> buffers, idleBuffers;

    /// A loaded clip is read from its samples, any other from its file.
    std::shared_ptr<const AudioClip::Samples> samples;
    std::optional<SoundFile> file;
    AudioClip::Samples decoded;
    int64_t nextFrame = 0;
    bool hasFailed = false;
};

}  // namespace Engine
