#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Encrypt/AES256/Rijndael.h"

namespace KestroFramework::Encrypt::AES256 {

// Text in, Base64 text out: Rijndael with a 256-bit block and key in CBC mode with PKCS #7 padding,
// the key and the vector taken as their raw UTF-8 bytes. This is unauthenticated CBC with
// underived keys, kept for data already written this way; it is not for new data (a tampered
// ciphertext decrypts to garbage or fails only on its padding). No key lives in the code: the caller
// brings both.
class AES256 {
public:
    // Throws ArgumentException when the key's UTF-8 bytes are not 16, 24 or 32 long, or the vector's
    // not 32 (one block).
    AES256(const std::string& key, const std::string& initalizationVector);

    // Standard Base64 with padding; the empty text gives one block of padding (44 characters).
    std::string Encrypt(const std::string& baseStr) const;
    // Throws FormatException for text that is not Base64, CryptographicException for a ciphertext
    // that is empty, not whole blocks or wrongly padded. Bytes that are not UTF-8 become U+FFFD.
    std::string Decrypt(const std::string& encStr) const;

private:
    std::vector<std::uint8_t> keyBytes;
    std::vector<std::uint8_t> IVBytes;
    Rijndael rijndael;
};

}  // namespace KestroFramework::Encrypt::AES256
