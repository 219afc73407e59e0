/*
 * Learns a clip's channels, rate and frame count when it is constructed, and keeps the samples of
 * a short clip only after `LoadData`. That call sets a timer, whose callback opens the file again
 * and moves the state to Loaded or Failed, while `UnloadData` cancels the timer.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& key) {
    return std::make_shared<AudioClip>(Assets::Path(key));
}

AudioClip::AudioClip(std::filesystem::path path) : file(std::move(path)) {
    try {
        Read(false);
    } catch (const EngineError&) {
        // Without a length it is not streamed, so `LoadData` will meet the same fault and report it.
    }
}

void AudioClip::LoadData() {
    if (IsPlayable() || state == AudioLoadState::Loading) return;
    state = AudioLoadState::Loading;
    loading = StartTimer(
        *this, 0, [this] { FinishLoading(); }, Clock::Unscaled);
}

void AudioClip::UnloadData() {
    if (state != AudioLoadState::Loading && state != AudioLoadState::Loaded) return;
    loading.Cancel();
    // Only this reference goes, so anyone else who shares the samples keeps them alive.
    data = nullptr;
    state = AudioLoadState::Unloaded;
}

void AudioClip::Read(bool withData) {
    SoundFile sound(file);
    channels = sound.Channels();
    sampleRate = sound.SampleRate();
    frameCount = sound.FrameCount();
    // `IsStreamed` needs the fields set just above: 480000 frames at 44100 a second last 10.9
    // seconds, so no samples are kept.
    if (!withData || IsStreamed()) return;
    Samples samples(frameCount * channels);
    sound.Read(samples);
    data = std::make_shared<const Samples>(std::move(samples));
}

void AudioClip::FinishLoading() {
    try {
        Read(true);
        state = AudioLoadState::Loaded;
    } catch (const EngineError& error) {
        state = AudioLoadState::Failed;
        Log::Error(error.what());
    }
}

}  // namespace Engine
