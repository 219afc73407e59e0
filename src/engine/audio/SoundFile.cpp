/*
 * Decodes sound files to 16-bit samples through libsndfile. The constructor opens the file and
 * turns down what cannot be played, after which `Read` goes on from the current place and `Seek`
 * moves it.
 */
#include "engine/audio/SoundFile.h"

#include <sndfile.h>

#include "engine/core/EngineError.h"

namespace Engine {

SoundFile::SoundFile(std::filesystem::path file)
    : path(std::move(file)), handle(nullptr, [](void* open) { sf_close(static_cast<SNDFILE*>(open)); }) {
    SF_INFO info{};
    handle.reset(sf_open(path.c_str(), SFM_READ, &info));
    // Without a handle, libsndfile gives the error of the last failed open.
    if (!handle) Fail(sf_strerror(nullptr));
    if (info.channels > 2) Fail("more than two channels");
    // A compressed file that was cut short claims to be endless.
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX) Fail("no length");
    // Lossy decoding may overshoot a little, which must not wrap round.
    sf_command(static_cast<SNDFILE*>(handle.get()), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    channels = info.channels;
    sampleRate = info.samplerate;
    frameCount = info.frames;
}

void SoundFile::Seek(int64_t frame) {
    // The result is the new place, or -1 on failure, so one comparison covers both.
    if (sf_seek(static_cast<SNDFILE*>(handle.get()), frame, SEEK_SET) != frame) Fail("cannot seek");
}

void SoundFile::Read(std::span<int16_t> samples) {
    // Counts single samples, not frames: 100 stereo frames are 200.
    const sf_count_t wanted = std::ssize(samples);
    if (sf_read_short(static_cast<SNDFILE*>(handle.get()), samples.data(), wanted) != wanted) Fail("it ends early");
}

void SoundFile::Fail(std::string_view reason) const {
    throw EngineError("{}: not a playable sound: {}", path.string(), reason);
}

}  // namespace Engine
