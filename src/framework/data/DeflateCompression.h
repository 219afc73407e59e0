#pragma once

#include <string>
#include <string_view>

#include "framework/core/Prelude.h"

/// A text as the Base64 form of its raw DEFLATE stream. The empty text stands for itself.
namespace MySystem::DeflateCompression {

std::string Compress(std::string_view uncompressedString);
/// Throws for a malformed text, and for one that inflates past 16 MiB.
std::string Decompress(std::string_view compressedString);

Task<std::string> TCompress(std::string uncompressedString);
Task<std::string> TDecompress(std::string compressedString);

}  // namespace MySystem::DeflateCompression
