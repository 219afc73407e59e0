#pragma once

#include <array>
#include <cstdint>

namespace MySystem {

/// The Rijndael block cipher with a 256-bit block and a 256-bit key. OpenSSL has only AES, whose block is 128 bits.
class Rijndael256 {
public:
    /// Eight columns of four bytes, one column after another.
    using Block = std::array<std::uint8_t, 32>;

    explicit Rijndael256(const Block& key);

    Block Encrypt(Block state) const;
    Block Decrypt(Block state) const;

    static Block Xor(Block a, const Block& b);

private:
    static constexpr int rounds = 14;

    std::array<Block, rounds + 1> roundKeys{};
};

}  // namespace MySystem
