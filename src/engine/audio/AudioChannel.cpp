/*
 * Streams the clip of a playback into an OpenAL source through a fixed set of buffers. `Update`
 * has to be called again and again: it copies gain, pitch and direction to the source, then
 * refills the buffers that have been played, piece by piece, from memory or from the clip's file.
 * It returns false once the playback is stopped, or has ended with nothing left in the queue.
 */
#include "engine/audio/AudioChannel.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace Engine {

namespace {
/// Together nearly three seconds, which is how long a frame may stall before the music does.
constexpr int pieceFrames = 8192, pieceCount = 16;
}  // namespace

AudioChannel::AudioChannel(std::shared_ptr<const Playback> followed, SpeakerMode speakerMode)
    : playback(std::move(followed)),
      speakerMode(speakerMode),
      buffers(pieceCount),
      samples(playback->clip->Data()),
      nextFrame(static_cast<int64_t>(playback->position * playback->clip->SampleRate())) {
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alGenBuffers(pieceCount, buffers.data());
    // `buffers` keeps all the names for deletion, while `idleBuffers` holds those that are not
    // queued at the moment.
    idleBuffers = buffers;
}

AudioChannel::~AudioChannel() {
    // The source goes first, since OpenAL does not delete a buffer that is still queued on one.
    alDeleteSources(1, &source);
    alDeleteBuffers(pieceCount, buffers.data());
}

bool AudioChannel::Update(bool isListenerPaused) {
    if (playback->state == Playback::State::Stopped) return false;
    if (isListenerPaused || playback->state == Playback::State::Paused) {
        alSourcePause(source);
        return true;
    }
    ApplyMix();
    // Asked before feeding: a source that runs dry in between would otherwise start again on pieces it has played.
    const bool wasPlaying = Query(AL_SOURCE_STATE) == AL_PLAYING;
    Feed();
    if (Query(AL_BUFFERS_QUEUED) == 0) return playback->state != Playback::State::Ended;
    // Besides the first start, this resumes a paused source where it stood and restarts one that
    // ran dry.
    if (!wasPlaying) alSourcePlay(source);
    return true;
}

void AudioChannel::ApplyMix() {
    alSourcef(source, AL_GAIN, playback->gain);
    alSourcef(source, AL_PITCH, std::max(playback->pitch, 0.01f));

    const bool isMono = speakerMode == SpeakerMode::Mono;
    const Vec3 direction = isMono ? Axis::forward : playback->direction;
    if (playback->clip->Channels() == 1) {
        // OpenAL's listener faces -z. A source whose radius takes in the listener comes from all round.
        alSource3f(source, AL_POSITION, direction.x, direction.y, -direction.z);
        alSourcef(source, AL_SOURCE_RADIUS, std::max(1 - Length(direction), 0.0f));
    } else {
        // Radians, to the left. The two channels close up as they move to one side.
        const float middle = -std::asin(Clamp(direction.x, -1.0f, 1.0f));
        // At x = 0.5 `middle` lies 30 degrees to the right and `apart` is 60, so the channels sit
        // 30 left and 90 right; at x = 1 both are 90 right.
        const float apart = isMono ? 0 : pi / 2 - std::abs(middle);
        const float angles[] = {middle + apart, middle - apart};
        alSourcefv(source, AL_STEREO_ANGLES, angles);
    }
}

void AudioChannel::Feed() {
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
    }
    const AudioClip& clip = *playback->clip;
    const ALenum format = clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    try {
        while (!idleBuffers.empty() && !hasFailed) {
            const std::span<const int16_t> piece = NextPiece();
            if (piece.empty()) return;
            // OpenAL copies the samples, so the next piece may overwrite `decoded`.
            alBufferData(idleBuffers.back(), format, piece.data(), static_cast<int>(piece.size_bytes()),
                         clip.SampleRate());
            alSourceQueueBuffers(source, 1, &idleBuffers.back());
            idleBuffers.pop_back();
        }
    } catch (const EngineError& error) {
        // Ends further reading, so the error is logged once, while pieces already queued play on.
        hasFailed = true;
        Log::Error(error.what());
    }
}

std::span<const int16_t> AudioChannel::NextPiece() {
    const AudioClip& clip = *playback->clip;
    if (nextFrame >= clip.FrameCount()) {
        if (!playback->loop) return {};
        nextFrame = 0;
        // The file opened anew below starts at frame 0, so it needs no seek.
        file.reset();
    }
    // The old `nextFrame` becomes `first`. A clip of 20000 frames comes in pieces of 8192, 8192
    // and 3616.
    const int64_t first = std::exchange(nextFrame, std::min(nextFrame + pieceFrames, clip.FrameCount()));
    const size_t count = (nextFrame - first) * clip.Channels();
    if (samples) return std::span(*samples).subspan(first * clip.Channels(), count);

    if (!file) {
        file.emplace(clip.File());
        if (first > 0) file->Seek(first);
    }
    decoded.resize(count);
    file->Read(decoded);
    return decoded;
}

int AudioChannel::Query(int name) const {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace Engine
