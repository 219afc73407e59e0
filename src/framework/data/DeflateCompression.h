#pragma once

#include <string>
#include <string_view>

#include "framework/core/Prelude.h"

/// A text as the Base64 form of its raw DEFLATE stream. The empty text stands for itself.
namespace MySystem::DeflateCompression {

/// The longest text that a stream may inflate to, in bytes. A record's text is refused beyond it, on loading and on
/// saving alike.
constexpr size_t largestText = 16 << 20;

std::string Compress(std::string_view uncompressedString);
/// Throws for a malformed text, and for one that inflates past 16 MiB.
std::string Decompress(std::string_view compressedString);

/// Inflates raw DEFLATE bytes, with the same limit.
std::string Inflate(std::string_view bytes);

Task<std::string> TCompress(std::string uncompressedString);
Task<std::string> TDecompress(std::string compressedString);

}  // namespace MySystem::DeflateCompression
