/*
 * Computes a keyed digest with one call to OpenSSL's HMAC function and spells it out as
 * hexadecimal text.
 */
#include "framework/Encrypt/RIPEMD/RIPEMD.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

#include "platform/core/Exceptions.h"

namespace KestroFramework::Encrypt::RIPEMD {

std::string RIPEMD::RIPEMD160(const std::string& baseStr, const std::string& key) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    // An empty key still needs a valid pointer.
    static const unsigned char EMPTY = 0;
    const unsigned char* keyBytes = key.empty() ? &EMPTY : reinterpret_cast<const unsigned char*>(key.data());
    // A null result means failure, for instance when the OpenSSL in use does not offer RIPEMD-160.
    // On success length is 20, while mac has room for the largest digest OpenSSL supports.
    if (HMAC(EVP_ripemd160(), keyBytes, static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(baseStr.data()), baseStr.size(), mac.data(),
             &length) == nullptr) {
        throw Platform::InvalidOperationException("HMAC-RIPEMD-160 is not available.");
    }
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half goes first and a leading zero is kept, so 0x0a becomes "0a".
        hex.push_back(DIGITS[mac[i] >> 4]);
        hex.push_back(DIGITS[mac[i] & 0x0f]);
    }
    OPENSSL_cleanse(mac.data(), mac.size());
    return hex;
}

}  // namespace KestroFramework::Encrypt::RIPEMD
