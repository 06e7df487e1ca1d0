#pragma once

#include <string>

namespace KestroFramework::Encrypt::RIPEMD {

class RIPEMD {
public:
    RIPEMD() = delete;

    // HMAC (RFC 2104) with RIPEMD-160 of baseStr's UTF-8 bytes keyed with key's, as 40 lower-case
    // hexadecimal digits in byte order. The key comes from the caller; none is kept here.
    static std::string RIPEMD160(const std::string& baseStr, const std::string& key);
};

}  // namespace KestroFramework::Encrypt::RIPEMD
