/*
 * Opens an OpenAL device, either the speakers or a loopback that renders into memory, and keeps a
 * list of channels for the playbacks it is told to follow. `RunFrame` first updates the channels
 * and drops those that are done, and then a loopback renders the frame, so the recording has the
 * latest mix.
 */
#include "engine/audio/AudioDevice.h"

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Engine {

namespace {

/// Where there is no device, the drivers print a screenful of their own complaints to standard error.
ALCdevice* OpenSpeakersQuietly() {
    const int standardError = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    if (standardError >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    return device;
}

}  // namespace

struct AudioDevice::Handles {
    // A context must not be current when it is destroyed, and a device can be closed only when its
    // contexts are gone. Since this is a member, it also cleans up when the constructor of
    // `AudioDevice` throws halfway.
    ~Handles() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

AudioDevice::AudioDevice(Kind kind, const AudioOutputConfiguration& configuration)
    : kind(kind), configuration(configuration), handles(std::make_unique<Handles>()) {
    handles->device = kind == Kind::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly();
    if (!handles->device) throw EngineError("there is no sound device");

    std::vector<ALCint> attributes;
    const auto ask = [&](ALCint name, ALCint value) { attributes.insert(attributes.end(), {name, value}); };
    ask(ALC_FREQUENCY, configuration.sampleRate);
    // Mixes per second: 44100 / 512 gives 86. A buffer larger than the rate would divide to 0,
    // hence the lower bound.
    ask(ALC_REFRESH, std::max(configuration.sampleRate / configuration.dspBufferSize, 1));
    ask(ALC_MONO_SOURCES, configuration.numRealVoices);
    ask(ALC_HRTF_SOFT, ALC_FALSE);
    // A pile of simultaneous hits is turned down instead of clipping.
    ask(ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE);
    if (kind == Kind::Loopback) {
        ask(ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT);
        ask(ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT);
    }
    // OpenAL reads the list up to this zero.
    attributes.push_back(0);

    handles->context = alcCreateContext(handles->device, attributes.data());
    if (!handles->context || !alcMakeContextCurrent(handles->context))
        throw EngineError("the sound device is of no use");
    // The sources work out their own loudness.
    alDistanceModel(AL_NONE);
}

// The channels are declared after the handles and so are destroyed before them, while the context
// still exists.
AudioDevice::~AudioDevice() = default;

void AudioDevice::Follow(const std::shared_ptr<const Playback>& playback) {
    if (std::ranges::any_of(channels, [&](const AudioChannel& channel) { return channel.Follows(*playback); })) return;
    // With all voices taken the playback is just left out, and a later call for it may find room.
    if (std::ssize(channels) < configuration.numRealVoices) channels.emplace_back(playback, configuration.speakerMode);
}

void AudioDevice::RunFrame(double seconds, bool isPaused) {
    channels.remove_if([&](AudioChannel& channel) { return !channel.Update(isPaused); });
    if (kind == Kind::Loopback) Record(seconds);
}

void AudioDevice::Record(double seconds) {
    owedFrames += seconds * configuration.sampleRate;
    // Only whole frames can be rendered, and the rest is carried over: 0.0167 seconds at 44100 owe
    // 736.47 frames, so 736 are rendered now and 0.47 waits.
    const int count = static_cast<int>(owedFrames);
    if (count <= 0) return;
    owedFrames -= count;
    recording.resize(recording.size() + count);
    alcRenderSamplesSOFT(handles->device, &recording[recording.size() - count], count);
}

}  // namespace Engine
