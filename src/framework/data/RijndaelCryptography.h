#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Prelude.h"

namespace MySystem {

/// content/settings/cryptography.json
struct CryptographySettings {
    static void Describe(Type<CryptographySettings>& type);

    /// Whatever was encrypted under one salt cannot be decrypted under another.
    std::array<uint8_t, 8> saltBytes{};
};

/// Rijndael with 256-bit blocks and keys, in CBC mode with PKCS #7 padding. Key and IV both come from the password, so
/// equal texts encrypt alike; and nothing authenticates the result. Decrypting throws for input that is malformed or
/// whose padding does not check.
namespace RijndaelCryptography {

using Bytes = std::vector<uint8_t>;

/// To Base64 text and back. An empty text gives nothing.
std::optional<std::string> Encrypt(std::string_view plainText, std::string_view password);
std::optional<std::string> Decrypt(std::string_view encryptedText, std::string_view password);
Bytes Encrypt(const Bytes& bytesToBeEncrypted, const Bytes& passwordBytes);
Bytes Decrypt(const Bytes& bytesToBeDecrypted, const Bytes& passwordBytes);

/// `Content` is `std::string` or `Bytes`.
template <class Content>
auto TEncrypt(Content plain, Content password) -> Task<decltype(Encrypt(plain, password))> {
    co_return Encrypt(plain, password);
}

template <class Content>
auto TDecrypt(Content encrypted, Content password) -> Task<decltype(Decrypt(encrypted, password))> {
    co_return Decrypt(encrypted, password);
}

}  // namespace RijndaelCryptography
}  // namespace MySystem
