/*
 * Encrypts and decrypts single 32-byte blocks in place, using round keys that the constructor
 * expands once from the key. The file-local helpers each carry out one step on the state, and
 * Boxes() supplies the substitution tables to the key expansion and to both directions.
 * EncryptBlock goes through the round keys from 0 up to 14; DecryptBlock goes from 14 down to 0
 * with the inverse steps. Neither changes the round keys, so one object can serve many blocks.
 */
#include "framework/Encrypt/AES256/Rijndael.h"

#include <string>

#include "platform/core/Exceptions.h"

namespace KestroFramework::Encrypt::AES256 {

namespace {

using Byte = std::uint8_t;

// Multiplication by x in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte XTime(Byte value) {
    // The cast drops the ninth bit and the XOR with 0x1b makes up for it: 0x80 becomes 0x1b, while
    // 0x57 has no high bit and becomes 0xae.
    return static_cast<Byte>((value << 1) ^ ((value & 0x80) != 0 ? 0x1b : 0x00));
}

// Shift-and-add multiplication in which adding is XOR: a doubles for each bit of b and counts
// where that bit is set. 0x57 times 0x03 is 0x57 ^ 0xae = 0xf9.
constexpr Byte Multiply(Byte a, Byte b) {
    Byte product = 0;
    while (b != 0) {
        if ((b & 1) != 0) {
            product ^= a;
        }
        a = XTime(a);
        b >>= 1;
    }
    return product;
}

// The S-box is derived, not transcribed: the multiplicative inverse followed by the affine map.
struct SBoxes {
    std::array<Byte, 256> forward{};
    std::array<Byte, 256> inverse{};

    constexpr SBoxes() {
        for (int value = 0; value < 256; ++value) {
            Byte inverseElement = 0;
            if (value != 0) {
                // Each nonzero value has exactly one inverse, so the search ends at the break;
                // zero has none and keeps 0. For 0x02 it stops at 0x8d, because doubling 0x8d
                // gives 0x1a ^ 0x1b = 1.
                for (int candidate = 1; candidate < 256; ++candidate) {
                    if (Multiply(static_cast<Byte>(value), static_cast<Byte>(candidate)) == 1) {
                        inverseElement = static_cast<Byte>(candidate);
                        break;
                    }
                }
            }
            Byte result = 0x63;
            for (int bit = 0; bit < 8; ++bit) {
                // Each output bit is the parity of five bits of the inverse, XORed into the
                // constant 0x63. Value 1 is its own inverse and sets bits 0 to 4 (0x1f), so its
                // entry is 0x63 ^ 0x1f = 0x7c.
                const int sum = ((inverseElement >> bit) & 1) ^ ((inverseElement >> ((bit + 4) % 8)) & 1) ^
                                ((inverseElement >> ((bit + 5) % 8)) & 1) ^
                                ((inverseElement >> ((bit + 6) % 8)) & 1) ^
                                ((inverseElement >> ((bit + 7) % 8)) & 1);
                result ^= static_cast<Byte>(sum << bit);
            }
            forward[static_cast<std::size_t>(value)] = result;
            // The forward map is one-to-one, so the loop fills every entry of the inverse table as
            // well.
            inverse[result] = static_cast<Byte>(value);
        }
    }
};

// Built on the first call and shared from then on; the language initialises a local static once
// even if several threads arrive together.
const SBoxes& Boxes() {
    static const SBoxes boxes;
    return boxes;
}

// Row r of the state moves left by these many columns; the offsets for an eight-column block.
constexpr std::array<int, 4> SHIFTS = {0, 1, 3, 4};

// The state is column-major: byte 4 * column + row.
constexpr std::size_t At(int row, int column) {
    return static_cast<std::size_t>(4 * column + row);
}

void AddRoundKey(Rijndael::Block& state, const Rijndael::Block& key) {
    for (std::size_t i = 0; i < state.size(); ++i) {
        state[i] ^= key[i];
    }
}

// Row 0 has offset 0 and is skipped. The inverse goes left by the rest of the eight columns: row 2
// moves 3 one way and 5 the other, a full turn. Each row is built in moved first, since writing in
// place would overwrite bytes still to be read.
void ShiftRows(Rijndael::Block& state, bool inverse) {
    constexpr int columns = static_cast<int>(Rijndael::BLOCK_BYTES / 4);
    for (int row = 1; row < 4; ++row) {
        std::array<Byte, columns> moved{};
        for (int column = 0; column < columns; ++column) {
            const int shift = inverse ? columns - SHIFTS[static_cast<std::size_t>(row)]
                                      : SHIFTS[static_cast<std::size_t>(row)];
            moved[static_cast<std::size_t>(column)] = state[At(row, (column + shift) % columns)];
        }
        for (int column = 0; column < columns; ++column) {
            state[At(row, column)] = moved[static_cast<std::size_t>(column)];
        }
    }
}

// Multiplies each column by a matrix whose rows are the same four coefficients, turned one place
// further right per row. The index (k - row + 4) % 4 picks them: row 1 of the forward matrix reads
// 1, 2, 3, 1.
void MixColumns(Rijndael::Block& state, bool inverse) {
    const std::array<Byte, 4> coefficients =
        inverse ? std::array<Byte, 4>{0x0e, 0x0b, 0x0d, 0x09} : std::array<Byte, 4>{0x02, 0x03, 0x01, 0x01};
    for (int column = 0; column < static_cast<int>(Rijndael::BLOCK_BYTES / 4); ++column) {
        // Every output byte depends on all four input bytes, so the column is copied before it is
        // overwritten.
        std::array<Byte, 4> in{};
        for (int row = 0; row < 4; ++row) {
            in[static_cast<std::size_t>(row)] = state[At(row, column)];
        }
        for (int row = 0; row < 4; ++row) {
            Byte out = 0;
            for (int k = 0; k < 4; ++k) {
                out ^= Multiply(coefficients[static_cast<std::size_t>((k - row + 4) % 4)],
                                in[static_cast<std::size_t>(k)]);
            }
            state[At(row, column)] = out;
        }
    }
}

void SubBytes(Rijndael::Block& state, const std::array<Byte, 256>& box) {
    for (Byte& value : state) {
        value = box[value];
    }
}

}  // namespace

// Expands the key into 120 four-byte words, eight for each of the 15 round keys. The first words
// are the key itself; each later one is the word keyWords back XORed with its predecessor, which
// is altered at regular positions.
Rijndael::Rijndael(std::span<const std::uint8_t> key) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32) {
        throw Platform::ArgumentException("Specified key is not a valid size for this algorithm: " +
                                          std::to_string(key.size()) + " bytes.");
    }
    const auto& box = Boxes().forward;
    const std::size_t keyWords = key.size() / 4;
    const std::size_t totalWords = static_cast<std::size_t>(COLUMNS) * (ROUNDS + 1);
    std::vector<std::array<Byte, 4>> words(totalWords);
    for (std::size_t i = 0; i < keyWords; ++i) {
        words[i] = {key[4 * i], key[4 * i + 1], key[4 * i + 2], key[4 * i + 3]};
    }
    Byte roundConstant = 0x01;
    for (std::size_t i = keyWords; i < totalWords; ++i) {
        std::array<Byte, 4> word = words[i - 1];
        if (i % keyWords == 0) {
            // Turns the word by one byte, substitutes it and adds the round constant. A 16-byte
            // key comes here 29 times, so the constant goes past 0x80 and continues with 0x1b.
            word = {static_cast<Byte>(box[word[1]] ^ roundConstant), box[word[2]], box[word[3]],
                    box[word[0]]};
            roundConstant = XTime(roundConstant);
        } else if (keyWords > 6 && i % keyWords == 4) {
            // Only a 32-byte key (eight words) gets this extra substitution, at words 12, 20, 28
            // and so on.
            word = {box[word[0]], box[word[1]], box[word[2]], box[word[3]]};
        }
        for (std::size_t b = 0; b < 4; ++b) {
            words[i][b] = static_cast<Byte>(words[i - keyWords][b] ^ word[b]);
        }
    }
    m_roundKeys.resize(ROUNDS + 1);
    for (std::size_t round = 0; round <= ROUNDS; ++round) {
        for (std::size_t column = 0; column < COLUMNS; ++column) {
            for (std::size_t b = 0; b < 4; ++b) {
                m_roundKeys[round][4 * column + b] = words[round * COLUMNS + column][b];
            }
        }
    }
}

void Rijndael::EncryptBlock(Block& block) const {
    const auto& box = Boxes().forward;
    AddRoundKey(block, m_roundKeys[0]);
    for (int round = 1; round <= ROUNDS; ++round) {
        SubBytes(block, box);
        ShiftRows(block, false);
        if (round != ROUNDS) {
            MixColumns(block, false);
        }
        AddRoundKey(block, m_roundKeys[static_cast<std::size_t>(round)]);
    }
}

// Undoes EncryptBlock from its last step. The round key must come off before the inverse
// MixColumns, because the keys are stored unmixed. Round 0 skips the mixing, since EncryptBlock
// adds key 0 before any mixing.
void Rijndael::DecryptBlock(Block& block) const {
    const auto& box = Boxes().inverse;
    AddRoundKey(block, m_roundKeys[ROUNDS]);
    for (int round = ROUNDS - 1; round >= 0; --round) {
        ShiftRows(block, true);
        SubBytes(block, box);
        AddRoundKey(block, m_roundKeys[static_cast<std::size_t>(round)]);
        if (round != 0) {
            MixColumns(block, true);
        }
    }
}

}  // namespace KestroFramework::Encrypt::AES256
