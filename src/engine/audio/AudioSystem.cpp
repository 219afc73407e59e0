/*
 * Drives the sources and the device once a frame from the sound phase, and carries out the calls
 * of `AudioOutput` and `AudioListener` on one app-local system. With a device, the playing sources
 * are mixed and followed first; then the clocks of the sources move on, unless the listener is
 * paused. Without a device only the clocks run.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Phase.h"
#include "engine/render/Camera.h"

namespace Engine {

AudioSystem::AudioSystem() {
    OnPhase(Phase::Sound, [this] { RunFrame(); });
}

void AudioSystem::Open(AudioDevice::Kind kind) {
    // The old device has to close before the new one opens, as there may be only one. If opening
    // throws, none is left.
    device = nullptr;
    device = std::make_unique<AudioDevice>(kind, configuration);
}

bool AudioSystem::Reset(const AudioOutputConfiguration& wanted) {
    // Refused before anything is touched, so the present device plays on.
    if (wanted.dspBufferSize < 1 || wanted.sampleRate < 8000 || wanted.numRealVoices < 1) return false;
    const AudioOutputConfiguration before = std::exchange(configuration, wanted);
    if (device) {
        // `Open` destroys the device, so its kind is read first.
        const AudioDevice::Kind kind = device->GetKind();
        try {
            Open(kind);
        } catch (const EngineError&) {
            // The old device is already closed by now, so it is opened again with the settings it
            // had.
            configuration = before;
            Guarded([&] { Open(kind); });
            return false;
        }
    }
    configurationChanged.Raise(false);
    return true;
}

void AudioSystem::RunFrame() {
    // Sounding comes before advancing, so a new playback is mixed at its very beginning, and one
    // shorter than a frame is followed before it ends.
    if (device) Sound();
    if (isListenerPaused) return;
    for (AudioSource* source : AudioSource::All()) source->Advance(Time::UnscaledDelta());
}

void AudioSystem::Sound() {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 position = camera ? camera->Owner().Position() : Vec3(0);
    const Quat rotation = camera ? camera->Owner().Rotation() : noRotation;
    for (AudioSource* source : AudioSource::All()) {
        // `IsPlaying` is false without a playback, which guards the uses of `playback` below.
        if (!source->IsPlaying() || source->playback->delay > 0) continue;
        source->Mix(position, rotation);
        device->Follow(source->playback);
    }
    // Runs even when no source plays, since channels may still have the rest of a clip to play
    // out.
    device->RunFrame(Time::UnscaledDelta(), isListenerPaused);
}

void AudioListener::SetPaused(bool paused) {
    AppLocal<AudioSystem>().isListenerPaused = paused;
}

bool AudioListener::IsPaused() {
    return AppLocal<AudioSystem>().isListenerPaused;
}

void AudioOutput::OpenDevice() {
    try {
        AppLocal<AudioSystem>().Open(AudioDevice::Kind::Speakers);
    } catch (const EngineError& error) {
        // The device stays null, which `RunFrame` and `TakeRecording` allow for.
        Log::Warning("Playing without sound: {}", error.what());
    }
}

void AudioOutput::OpenLoopback() {
    AppLocal<AudioSystem>().Open(AudioDevice::Kind::Loopback);
}

std::vector<Vec2> AudioOutput::TakeRecording() {
    AudioDevice* device = AppLocal<AudioSystem>().device.get();
    return device ? std::exchange(device->recording, {}) : std::vector<Vec2>();
}

const AudioOutputConfiguration& AudioOutput::Configuration() {
    return AppLocal<AudioSystem>().configuration;
}

bool AudioOutput::Reset(const AudioOutputConfiguration& configuration) {
    return AppLocal<AudioSystem>().Reset(configuration);
}

Event<bool>& AudioOutput::OnConfigurationChanged() {
    return AppLocal<AudioSystem>().configurationChanged;
}

}  // namespace Engine
