/*
 * Turns cryptographic random bytes into lowercase hex, two digits a byte, and cuts such a text
 * into the groups of a ticket.
 */
#include "devtools/sampleserver/Tokens.h"

#include <cstdint>
#include <vector>

#include "platform/core/CryptoRandom.h"

namespace VRDA::DevTools::SampleServer {

std::string Tokens::Hex(std::size_t bytes) {
    std::vector<std::uint8_t> buffer(bytes);
    Platform::CryptoRandom::GetBytes(buffer);
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : buffer) {
        // The high half goes first: 0x3f gives 3, then f.
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 15];
    }
    return text;
}

std::string Tokens::Ticket() {
    // 16 bytes give the 32 digits that the groups 8, 4, 4, 4 and 12 use up.
    const std::string hex = Hex(16);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20);
}

}  // namespace VRDA::DevTools::SampleServer
