/*
 * Chains 32-byte Rijndael blocks to encrypt and decrypt whole texts. The constructor copies key
 * and vector to bytes and expands the key once. After that both methods only read the members and
 * start their own chain from IVBytes, so one call does not affect the next. Encrypt pads, chains
 * and Base64-encodes; Decrypt takes the same steps backwards and checks the padding before it
 * returns text.
 */
#include "framework/Encrypt/AES256/AES256.h"

#include <algorithm>

#include "framework/Encrypt/Base64.h"
#include "framework/Encrypt/CryptographicException.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"
#include "platform/net/Url.h"

namespace KestroFramework::Encrypt::AES256 {

namespace {

std::vector<std::uint8_t> Utf8Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The length counts bytes, not characters. Both methods copy the whole vector into a 32-byte
// block, so a longer one would run past its end.
std::vector<std::uint8_t> CheckedVector(const std::string& vector) {
    if (vector.size() != Rijndael::BLOCK_BYTES) {
        throw Platform::ArgumentException(
            "Specified initialization vector (IV) does not match the block size for this algorithm: " +
            std::to_string(vector.size()) + " bytes, not 32.");
    }
    return Utf8Bytes(vector);
}

}  // namespace

// Members are initialised in declaration order, so keyBytes must stay declared before rijndael,
// which is built from it.
AES256::AES256(const std::string& key, const std::string& initalizationVector)
    : keyBytes(Utf8Bytes(key)), IVBytes(CheckedVector(initalizationVector)), rijndael(keyBytes) {}

std::string AES256::Encrypt(const std::string& baseStr) const {
    // Runs from 1 to 32 and is never 0: 5 bytes of text get 27 bytes of value 27, and 32 bytes get
    // a whole extra block of value 32.
    const std::size_t padding = Rijndael::BLOCK_BYTES - baseStr.size() % Rijndael::BLOCK_BYTES;
    std::string cipher;
    cipher.reserve(baseStr.size() + padding);
    Rijndael::Block chain{};
    std::copy(IVBytes.begin(), IVBytes.end(), chain.begin());
    const std::size_t total = baseStr.size() + padding;
    for (std::size_t at = 0; at < total; at += Rijndael::BLOCK_BYTES) {
        for (std::size_t i = 0; i < Rijndael::BLOCK_BYTES; ++i) {
            const std::size_t index = at + i;
            const auto plain = index < baseStr.size() ? static_cast<std::uint8_t>(baseStr[index])
                                                      : static_cast<std::uint8_t>(padding);
            // chain still holds the previous ciphertext block (at first the vector), so this XOR
            // is the CBC link.
            chain[i] ^= plain;
        }
        rijndael.EncryptBlock(chain);
        cipher.append(chain.begin(), chain.end());
    }
    return Platform::Net::Base64Encode(cipher);
}

std::string AES256::Decrypt(const std::string& encStr) const {
    const std::vector<std::uint8_t> cipher = Base64Decode(encStr);
    if (cipher.empty() || cipher.size() % Rijndael::BLOCK_BYTES != 0) {
        throw CryptographicException("The input data is not a complete block.");
    }
    std::string plain;
    plain.reserve(cipher.size());
    Rijndael::Block previous{};
    std::copy(IVBytes.begin(), IVBytes.end(), previous.begin());
    for (std::size_t at = 0; at < cipher.size(); at += Rijndael::BLOCK_BYTES) {
        Rijndael::Block block{};
        std::copy_n(cipher.begin() + static_cast<std::ptrdiff_t>(at), Rijndael::BLOCK_BYTES, block.begin());
        // DecryptBlock overwrites block, but the next block needs this one's ciphertext for its
        // XOR.
        const Rijndael::Block received = block;
        rijndael.DecryptBlock(block);
        for (std::size_t i = 0; i < Rijndael::BLOCK_BYTES; ++i) {
            plain.push_back(static_cast<char>(block[i] ^ previous[i]));
        }
        previous = received;
    }
    // The cipher is not empty here, so there is a last byte. The range test must come before
    // all_of: a count above 32 could reach back past the start of a one-block text.
    const auto padding = static_cast<std::uint8_t>(plain.back());
    const bool wellPadded = padding >= 1 && padding <= Rijndael::BLOCK_BYTES &&
                            std::all_of(plain.end() - padding, plain.end(), [padding](char c) {
                                return static_cast<std::uint8_t>(c) == padding;
                            });
    if (!wellPadded) {
        throw CryptographicException("Padding is invalid and cannot be removed.");
    }
    plain.resize(plain.size() - padding);
    return Platform::Text::ToUtf8(Platform::Text::ToUtf16(plain));
}

}  // namespace KestroFramework::Encrypt::AES256
