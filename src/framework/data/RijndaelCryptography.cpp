/*
 * Turns a text or bytes and a password into cipher bytes and back, chaining 32-byte blocks through
 * Rijndael256. The text overloads hash the password with SHA-256, call the byte overloads and
 * carry the cipher bytes as Base64. The byte overloads take the password as given, so the two
 * kinds do not read each other's output under the same password. Both directions get key and IV
 * from DeriveSecrets, which loads the salt from the settings.
 */
#include "framework/data/RijndaelCryptography.h"

#include <algorithm>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include "framework/data/Base64.h"
#include "framework/data/Rijndael256.h"

namespace MySystem {

void CryptographySettings::Describe(Type<CryptographySettings>& type) {
    type.Field("saltBytes", &CryptographySettings::saltBytes);
}

namespace RijndaelCryptography {

namespace {

using Block = Rijndael256::Block;
constexpr size_t blockBytes = sizeof(Block);

struct Secrets {
    Block key, iv;
};

// `offset` must leave at least 32 bytes in `bytes`, since the copy checks nothing.
Block BlockAt(const Bytes& bytes, size_t offset) {
    Block block;
    std::copy_n(bytes.data() + offset, blockBytes, block.begin());
    return block;
}

Secrets DeriveSecrets(const Bytes& password) {
    constexpr int iterations = 1000;
    const auto salt = Assets::Load<CryptographySettings>("settings/cryptography")->saltBytes;
    Bytes stream(2 * blockBytes);
    if (!PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(password.data()), std::ssize(password), salt.data(),
                                salt.size(), iterations, std::ssize(stream), stream.data())) {
        throw std::runtime_error("The key could not be derived.");
    }
    // The first 32 of the 64 derived bytes are the key, the last 32 the IV.
    return {BlockAt(stream, 0), BlockAt(stream, blockBytes)};
}

Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string ToText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

Bytes DigestOf(std::string_view password) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    SHA256(ToBytes(password).data(), password.size(), digest.data());
    return digest;
}

}  // namespace

std::optional<std::string> Encrypt(std::string_view plainText, std::string_view password) {
    if (plainText.empty()) return std::nullopt;
    return Base64::Encode(ToText(Encrypt(ToBytes(plainText), DigestOf(password))));
}

std::optional<std::string> Decrypt(std::string_view encryptedText, std::string_view password) {
    if (encryptedText.empty()) return std::nullopt;
    return ToText(Decrypt(ToBytes(Base64::Decode(encryptedText)), DigestOf(password)));
}

Bytes Encrypt(const Bytes& bytesToBeEncrypted, const Bytes& passwordBytes) {
    Bytes bytes = bytesToBeEncrypted;
    // Between 1 and 32 bytes are added: 5 bytes get 27 more of value 27, and a full block gets 32
    // more, so Decrypt always finds a count in the last byte.
    const size_t padding = blockBytes - bytes.size() % blockBytes;
    bytes.insert(bytes.end(), padding, static_cast<uint8_t>(padding));

    auto [key, previous] = DeriveSecrets(passwordBytes);
    const Rijndael256 cipher(key);
    for (size_t offset = 0; offset < bytes.size(); offset += blockBytes) {
        // `previous` starts as the IV and then holds the cipher block just made.
        previous = cipher.Encrypt(Rijndael256::Xor(BlockAt(bytes, offset), previous));
        std::ranges::copy(previous, bytes.data() + offset);
    }
    return bytes;
}

Bytes Decrypt(const Bytes& bytesToBeDecrypted, const Bytes& passwordBytes) {
    Bytes bytes = bytesToBeDecrypted;
    if (bytes.empty() || bytes.size() % blockBytes != 0) throw std::runtime_error("The cipher text is incomplete.");

    auto [key, previous] = DeriveSecrets(passwordBytes);
    const Rijndael256 cipher(key);
    for (size_t offset = 0; offset < bytes.size(); offset += blockBytes) {
        // A copy, because the plain text overwrites these bytes in place and the next block still
        // needs them.
        const Block block = BlockAt(bytes, offset);
        std::ranges::copy(Rijndael256::Xor(cipher.Decrypt(block), previous), bytes.data() + offset);
        previous = block;
    }

    const uint8_t padding = bytes.back();
    // The range is tested first, so that the count stays within the last block.
    if (padding == 0 || padding > blockBytes || std::count(bytes.end() - padding, bytes.end(), padding) != padding) {
        throw std::runtime_error("The padding is invalid: the password or the salt is wrong.");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace RijndaelCryptography
}  // namespace MySystem
