#include "framework/data/DeflateCompression.h"

#include "engine/data/Deflate.h"
#include "framework/data/Base64.h"

namespace MySystem::DeflateCompression {

std::string Compress(std::string_view uncompressedString) {
    return uncompressedString.empty() ? "" : Base64::Encode(Deflate::Compress(uncompressedString));
}

std::string Decompress(std::string_view compressedString) {
    constexpr size_t maxBytes = 16 << 20;
    return compressedString.empty() ? "" : Deflate::Decompress(Base64::Decode(compressedString), maxBytes);
}

Task<std::string> TCompress(std::string uncompressedString) {
    co_return Compress(uncompressedString);
}

Task<std::string> TDecompress(std::string compressedString) {
    co_return Decompress(compressedString);
}

}  // namespace MySystem::DeflateCompression
