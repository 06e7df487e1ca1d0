#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace KestroFramework::Encrypt::AES256 {

// The Rijndael block cipher with a 256-bit block (eight state columns), as the algorithm was first
// published: AES keeps only its 128-bit block, so no system library offers this one. Keys of 16, 24
// or 32 bytes; every key length gives 14 rounds with this block.
class Rijndael {
public:
    static constexpr std::size_t BLOCK_BYTES = 32;
    using Block = std::array<std::uint8_t, BLOCK_BYTES>;

    // Throws ArgumentException for a key that is not 16, 24 or 32 bytes long.
    explicit Rijndael(std::span<const std::uint8_t> key);

    void EncryptBlock(Block& block) const;
    void DecryptBlock(Block& block) const;

private:
    static constexpr int COLUMNS = 8;
    static constexpr int ROUNDS = 14;

    // One 32-byte round key per round and one before the first.
    std::vector<Block> m_roundKeys;
};

}  // namespace KestroFramework::Encrypt::AES256
