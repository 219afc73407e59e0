/*
 * Packs text by deflating it and then Base64-encoding the bytes, and unpacks in reverse, with
 * every inflate held to `largestText`.
 */
#include "framework/data/DeflateCompression.h"

#include "engine/data/Deflate.h"
#include "framework/data/Base64.h"

namespace MySystem::DeflateCompression {

std::string Compress(std::string_view uncompressedString) {
    return uncompressedString.empty() ? "" : Base64::Encode(Deflate::Compress(uncompressedString));
}

std::string Decompress(std::string_view compressedString) {
    return compressedString.empty() ? "" : Inflate(Base64::Decode(compressedString));
}

std::string Inflate(std::string_view bytes) {
    return Deflate::Decompress(bytes, largestText);
}

Task<std::string> TCompress(std::string uncompressedString) {
    // The coroutine's frame holds this by-value text, so the view passed on stays valid whenever
    // the body runs.
    co_return Compress(uncompressedString);
}

Task<std::string> TDecompress(std::string compressedString) {
    co_return Decompress(compressedString);
}

}  // namespace MySystem::DeflateCompression
