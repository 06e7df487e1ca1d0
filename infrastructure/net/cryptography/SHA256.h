#pragma once

#include <string>
#include <string_view>

namespace VRDA::Infrastructure::Cryptography {

class SHA256 {
public:
    SHA256() = delete;

    // The SHA-256 digest of the UTF-8 bytes of value as 64 lowercase hexadecimal digits. Safe to
    // call from any thread: no hasher state is shared between calls.
    static std::string Encrypto(std::string_view value);
};

}  // namespace VRDA::Infrastructure::Cryptography
