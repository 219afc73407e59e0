/*
 * Packs and unpacks byte strings with zlib. Both entry points set up a stream and hand it to
 * `Pump`, together with the zlib calls that work on it and release it; `Pump` collects the output
 * buffer by buffer until zlib reports the end.
 */
#include "engine/data/Deflate.h"

#include <array>
#include <memory>

#include <zlib.h>

#include "engine/core/EngineError.h"

namespace Engine::Deflate {

namespace {

// zlib takes negative window bits as a request for a stream without header and checksum.
constexpr int rawStream = -MAX_WBITS;

/// Runs zlib's `step` over the whole input, and its `end` whatever comes of that.
std::string Pump(z_stream& stream, int (*step)(z_stream*, int), int (*end)(z_stream*), std::string_view input,
                 size_t maxBytes) {
    // The deleter releases only what zlib allocated inside the stream; the `z_stream` itself
    // belongs to the caller.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, end);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, 1 << 14> buffer;
    while (true) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = buffer.size();
        const int status = step(&stream, Z_FINISH);
        output.append(buffer.data(), buffer.size() - stream.avail_out);
        // Checked after every buffer, so the output outgrows the limit by at most 16384 bytes
        // before this throws.
        if (output.size() > maxBytes) throw EngineError("The DEFLATE stream holds more than {} bytes", maxBytes);
        if (status == Z_STREAM_END) return output;
        // A full buffer means that more output may be waiting, so the loop goes on. If there is
        // room left and the end was not reached, the input is broken or has run out.
        const bool needsMoreRoom = (status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0;
        if (!needsMoreRoom) throw EngineError("Bad DEFLATE stream: {}", stream.msg ? stream.msg : "it is cut short");
    }
}

}  // namespace

std::string Compress(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, rawStream, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
    return Pump(stream, deflate, deflateEnd, bytes, SIZE_MAX);
}

std::string Decompress(std::string_view bytes, size_t maxBytes) {
    z_stream stream{};
    inflateInit2(&stream, rawStream);
    return Pump(stream, inflate, inflateEnd, bytes, maxBytes);
}

}  // namespace Engine::Deflate
