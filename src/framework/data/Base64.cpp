#include "framework/data/Base64.h"

#include <stdexcept>

#include <openssl/evp.h>

namespace MySystem::Base64 {

std::string Encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::string Decode(std::string_view text) {
    // OpenSSL reads padding as zero bytes wherever it stands, so its place is checked here and its bytes cut off.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (text.size() % 4 != 0 || text.find('=') < text.size() - padding ||
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size())) != static_cast<int>(bytes.size())) {
        throw std::runtime_error("The text is not valid Base64.");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace MySystem::Base64
