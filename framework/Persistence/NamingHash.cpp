/*
 * Computes a keyed hash of a text and rewrites its Base64 form so that it can serve as one file or
 * folder name; the same key and input give the same name.
 */
#include "framework/Persistence/NamingHash.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>

#include "platform/core/Exceptions.h"
#include "platform/net/Url.h"

namespace KestroFramework::Persistence {

std::string NamingHash(std::string_view key, std::string_view input) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    static const unsigned char EMPTY = 0;
    // An empty view may carry a null pointer, so a real address is passed along with length 0.
    const auto* keyBytes = key.empty() ? &EMPTY : reinterpret_cast<const unsigned char*>(key.data());
    const auto* inputBytes = input.empty() ? &EMPTY : reinterpret_cast<const unsigned char*>(input.data());
    if (HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), inputBytes, input.size(), mac.data(),
             &length) == nullptr) {
        throw Platform::InvalidOperationException("HMAC-SHA256 failed");
    }
    std::string name =
        Platform::Net::Base64Encode(std::string_view(reinterpret_cast<const char*>(mac.data()), length));
    // A "/" would split the name into two path parts. The 32-byte digest leaves two bytes in the
    // last Base64 group, so there is one "=" of padding and the name ends in "_".
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == '+' || c == '='; }, '_');
    return name;
}

}  // namespace KestroFramework::Persistence
