#pragma once

#include <string>
#include <string_view>

/// Raw DEFLATE (RFC 1951), with no header and no checksum.
namespace Engine::Deflate {

std::string Compress(std::string_view bytes);
/// Throws `EngineError` for a stream that is malformed, is cut short or holds more than `maxBytes`.
std::string Decompress(std::string_view bytes, size_t maxBytes);

}  // namespace Engine::Deflate
