/*
 * Hashes the bytes in one OpenSSL call, then writes each digest byte as two hex digits.
 */
#include "infrastructure/net/cryptography/SHA256.h"

#include <openssl/evp.h>

#include <array>

#include "platform/core/Exceptions.h"

namespace VRDA::Infrastructure::Cryptography {

std::string SHA256::Encrypto(std::string_view value) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // A failed digest throws, so no caller receives a partial or empty text as a signature.
    if (EVP_Digest(value.data(), value.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
        length != 32) {
        throw Platform::InvalidOperationException("SHA-256 digest failed");
    }
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: 0xAF gives "af".
        text += HEX[digest[i] >> 4];
        text += HEX[digest[i] & 0x0F];
    }
    return text;
}

}  // namespace VRDA::Infrastructure::Cryptography
