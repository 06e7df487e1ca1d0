#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace KestroFramework::Encrypt {

// Strict standard Base64 with padding (RFC 4648): the length a multiple of four, only the alphabet,
// "=" only at the end and unused bits zero. Anything else throws FormatException.
std::vector<std::uint8_t> Base64Decode(std::string_view text);

}  // namespace KestroFramework::Encrypt
