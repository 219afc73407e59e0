/*
 * Encodes a signal with libsndfile into the bytes of a WAV or Ogg Vorbis file, held in memory.
 * `Encode` hands the library callbacks that work on a `MemoryFile` instead of a file on disk. WAV
 * output is mixed down to mono, while Ogg output keeps both channels and then has its serial
 * number cleared.
 */
#include <sndfile.h>

#include "bake/sound/Signal.h"
#include "engine/core/EngineError.h"

namespace Bake {

namespace {

struct MemoryFile {
    static MemoryFile& Of(void* user) { return *static_cast<MemoryFile*>(user); }

    std::string bytes;
    sf_count_t at = 0;
};

std::string Encode(std::span<const float> samples, int channels, int format) {
    SF_VIRTUAL_IO access{
        .get_filelen = [](void* user) -> sf_count_t { return std::ssize(MemoryFile::Of(user).bytes); },
        .seek =
            [](sf_count_t offset, int from, void* user) {
                MemoryFile& file = MemoryFile::Of(user);
                return file.at = offset + (from == SEEK_CUR ? file.at : from == SEEK_END ? std::ssize(file.bytes) : 0);
            },
        .read = [](void*, sf_count_t, void*) -> sf_count_t { return 0; },
        .write =
            [](const void* data, sf_count_t count, void* user) {
                MemoryFile& file = MemoryFile::Of(user);
                // Overwrites what is there and grows the string beyond its end, since the library
                // may seek back to complete a header. With 10 bytes and `at` at 8, writing 4 makes
                // 12.
                file.bytes.replace(file.at, count, static_cast<const char*>(data), count);
                file.at += count;
                return count;
            },
        .tell = [](void* user) { return MemoryFile::Of(user).at; },
    };
    MemoryFile file;
    SF_INFO info{.samplerate = sampleRate, .channels = channels, .format = format};
    SNDFILE* sound = sf_open_virtual(&access, SFM_WRITE, &info, &file);
    if (!sound) throw EngineError("cannot encode the sound: {}", sf_strerror(nullptr));
    double quality = 0.5;
    sf_command(sound, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // In pieces, because the Vorbis encoder keeps a whole write on the stack.
    constexpr size_t piece = 8192;
    // Counts single samples, not frames; an even piece never splits a stereo frame.
    for (size_t at = 0; at < samples.size(); at += piece) {
        sf_write_float(sound, &samples[at], static_cast<sf_count_t>(std::min(piece, samples.size() - at)));
    }
    // Closing writes out what the encoder still holds, so the bytes are complete only afterwards.
    sf_close(sound);
    return file.bytes;
}

/// The encoder gives every stream a random serial number. This makes it 0 and mends each page's checksum, so that the
/// same source always bakes to the same bytes.
void ClearSerialNumber(std::string& ogg) {
    constexpr size_t serialAt = 14, checksumAt = 22, segmentCountAt = 26;
    const auto byte = [&](size_t at) -> uint32_t { return static_cast<uint8_t>(ogg.at(at)); };
    for (size_t page = 0, end = 0; page < ogg.size(); page = end) {
        const size_t table = page + segmentCountAt + 1, segments = byte(page + segmentCountAt);
        // A page is a header of 27 bytes, a table of segment sizes and the segments: sizes 255 and
        // 10 make 27 + 2 + 265 = 294 bytes.
        end = table + segments;
        for (size_t i = 0; i < segments; ++i) end += byte(table + i);

        // The checksum is defined over a page whose checksum field is zero, so both fields are
        // cleared first.
        ogg.replace(page + serialAt, 4, 4, '\0').replace(page + checksumAt, 4, 4, '\0');
        uint32_t checksum = 0;
        for (size_t at = page; at < end; ++at) {
            checksum ^= byte(at) << 24;
            for (int bit = 0; bit < 8; ++bit) checksum = (checksum << 1) ^ (checksum >> 31 ? 0x04c11db7 : 0);
        }
        for (int i = 0; i < 4; ++i) ogg[page + checksumAt + i] = static_cast<char>(checksum >> (8 * i));
    }
}

}  // namespace

std::string ToWav(const Signal& signal) {
    std::vector<float> mono;
    for (const Vec2 frame : signal) mono.push_back((frame.x + frame.y) / 2);
    return Encode(mono, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

std::string ToOgg(const Signal& signal) {
    // Reads the frames as one run of floats, which needs `Vec2` to be exactly two packed floats.
    std::string ogg = Encode({&signal.data()->x, 2 * signal.size()}, 2, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    ClearSerialNumber(ogg);
    return ogg;
}

}  // namespace Bake
