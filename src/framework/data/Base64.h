#pragma once

#include <string>
#include <string_view>

/// RFC 4648, padded, with no line breaks. Raw bytes are held in strings.
namespace MySystem::Base64 {

std::string Encode(std::string_view bytes);
/// Throws on a malformed text.
std::string Decode(std::string_view text);

}  // namespace MySystem::Base64
