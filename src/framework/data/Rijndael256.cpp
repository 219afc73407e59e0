/*
 * Encrypts and decrypts single 32-byte blocks with round keys that the constructor expands once
 * from the key. The substitution tables are built at compile time with the same field
 * multiplication that mixes the columns. Encrypt runs the rounds upwards; Decrypt undoes them
 * downwards, with the steps of each round reversed.
 */
#include "framework/data/Rijndael256.h"

#include <bit>

namespace MySystem {
namespace {

using Byte = std::uint8_t;
using Block = Rijndael256::Block;
using Column = std::array<Byte, 4>;

/// The product in GF(2^8).
constexpr Byte Multiply(Byte a, Byte b) {
    Byte product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        // Doubling drops the bit that leaves the byte and folds it back in as 0x1b, so 0x80
        // becomes 0x1b.
        a = static_cast<Byte>(a << 1 ^ (a & 0x80 ? 0x1b : 0));
    }
    return product;
}

struct SBoxes {
    // Zero has no reciprocal and the loop below never reaches it, so its image is set here;
    // `inverse[0x63]` is already 0.
    std::array<Byte, 256> forward{0x63};
    std::array<Byte, 256> inverse{};
};

constexpr SBoxes sBoxes = [] {
    SBoxes boxes;
    // 3 generates the field and 0xf6 is its reciprocal, so `reciprocal` is 1 / `x` all the way round.
    Byte x = 1;
    Byte reciprocal = 1;
    do {
        Byte image = 0x63;
        for (int shift = 0; shift < 5; ++shift) image ^= std::rotl(reciprocal, shift);
        boxes.forward[x] = image;
        boxes.inverse[image] = x;
        x = Multiply(x, 3);
        reciprocal = Multiply(reciprocal, 0xf6);
    } while (x != 1);
    return boxes;
}();

/// Where the byte at `index` comes from when the rows are shifted.
std::size_t ShiftedFrom(std::size_t index) {
    constexpr std::array<std::size_t, 4> rowOffsets{0, 1, 3, 4};
    // Index 2 lies in row 2, which moves by three columns, so it comes from 14. No two indices
    // share a source, so Decrypt can write through the same mapping to undo it.
    return (index + 4 * rowOffsets[index % 4]) % 32;
}

Block MixColumns(const Block& state, const Column& factors) {
    Block mixed{};
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        for (std::size_t k = 0; k < 4; ++k) mixed[i] ^= Multiply(state[i / 4 * 4 + (i + k) % 4], factors[k]);
    }
    return mixed;
}

}  // namespace

Rijndael256::Rijndael256(const Block& key) {
    roundKeys[0] = key;
    Byte roundConstant = 1;
    for (int round = 1; round <= rounds; ++round) {
        const Block& previous = roundKeys[round - 1];
        Block& next = roundKeys[round];
        for (std::size_t i = 0; i < 4; ++i) next[i] = previous[i] ^ sBoxes.forward[previous[28 + (i + 1) % 4]];
        next[0] ^= roundConstant;
        for (std::size_t i = 4; i < next.size(); ++i) {
            // This reads bytes of `next` written four steps earlier, so `i` must ascend. The fifth
            // column is substituted as well.
            next[i] = previous[i] ^ (i / 4 == 4 ? sBoxes.forward[next[i - 4]] : next[i - 4]);
        }
        roundConstant = Multiply(roundConstant, 2);
    }
}

Block Rijndael256::Encrypt(Block state) const {
    state = Xor(state, roundKeys[0]);
    for (int round = 1; round <= rounds; ++round) {
        Block shifted{};
        for (std::size_t i = 0; i < state.size(); ++i) shifted[i] = sBoxes.forward[state[ShiftedFrom(i)]];
        // The last round leaves out the mixing, which is why Decrypt skips it in its first pass.
        state = Xor(round < rounds ? MixColumns(shifted, {2, 3, 1, 1}) : shifted, roundKeys[round]);
    }
    return state;
}

Block Rijndael256::Decrypt(Block state) const {
    for (int round = rounds; round >= 1; --round) {
        Block shifted = Xor(state, roundKeys[round]);
        if (round < rounds) shifted = MixColumns(shifted, {14, 11, 13, 9});
        for (std::size_t i = 0; i < state.size(); ++i) state[ShiftedFrom(i)] = sBoxes.inverse[shifted[i]];
    }
    return Xor(state, roundKeys[0]);
}

Block Rijndael256::Xor(Block a, const Block& b) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] ^= b[i];
    return a;
}

}  // namespace MySystem
