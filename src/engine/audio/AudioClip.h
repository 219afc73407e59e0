#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Job.h"

namespace Engine {

enum class AudioLoadState { Unloaded, Loading, Loaded, Failed };

/// A WAV, Ogg or FLAC file. A long one is streamed from the disk while it plays; any other must be loaded first.
class AudioClip : public Object {
public:
    using Samples = std::vector<int16_t>;

    /// In seconds.
    static constexpr double longestUnstreamed = 10;

    /// Reads only the file's header. A missing file is an error here; a damaged one fails in `LoadData`.
    static std::shared_ptr<AudioClip> LoadAsset(const std::string& key);
    explicit AudioClip(std::filesystem::path file);

    const std::filesystem::path& File() const { return file; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    int64_t FrameCount() const { return frameCount; }
    /// In seconds.
    double Length() const { return static_cast<double>(frameCount) / sampleRate; }
    bool IsStreamed() const { return Length() > longestUnstreamed; }

    AudioLoadState LoadState() const { return state; }
    bool IsPlayable() const { return IsStreamed() || state == AudioLoadState::Loaded; }
    /// The load ends in the next frame; its failure is logged. Leaves alone a clip that is playable or loading.
    void LoadData();
    /// Whatever is playing the clip plays it to its end.
    void UnloadData();
    /// Channels interleaved. Empty unless loaded.
    const std::shared_ptr<const Samples>& Data() const { return data; }

private:
    void Read(bool withData);
    void FinishLoading();

    std::filesystem::path file;
    int channels = 1, sampleRate = 1;
    int64_t frameCount = 0;
    AudioLoadState state = AudioLoadState::Unloaded;
    std::shared_ptr<const Samples> data;
    Job loading;
};

}  // namespace Engine
