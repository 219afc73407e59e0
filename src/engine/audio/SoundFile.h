#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace Engine {

/// A mono or stereo sound file, read from front to back. Every failure is an `EngineError` that names the file.
class SoundFile {
public:
    explicit SoundFile(std::filesystem::path path);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// A frame is one sample of each channel.
    int64_t FrameCount() const { return frameCount; }

    void Seek(int64_t frame);
    /// Fills all of `samples`, channels interleaved.
    void Read(std::span<int16_t> samples);

private:
    [[noreturn]] void Fail(std::string_view reason) const;

    std::filesystem::path path;
    std::unique_ptr<void, void (*)(void*)> handle;
    int channels = 0, sampleRate = 0;
    int64_t frameCount = 0;
};

}  // namespace Engine
