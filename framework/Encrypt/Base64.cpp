/*
 * Turns each group of four Base64 characters into up to three bytes by way of a table built at
 * compile time. Every malformed input ends in Invalid(), so the caller gets either all the bytes
 * or an exception. Empty text gives an empty vector.
 */
#include "framework/Encrypt/Base64.h"

#include <array>

#include "platform/core/Exceptions.h"

namespace KestroFramework::Encrypt {

namespace {

// Bytes outside the alphabet stay -1. "=" is one of them, which is why the decoder tests for it
// before the lookup.
constexpr std::array<int, 256> DecodingTable() {
    std::array<int, 256> table{};
    for (int& value : table) {
        value = -1;
    }
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
    }
    return table;
}

constexpr std::array<int, 256> TABLE = DecodingTable();

[[noreturn]] void Invalid() {
    throw Platform::FormatException("The input is not a valid Base-64 string.");
}

}  // namespace

std::vector<std::uint8_t> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        Invalid();
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t at = 0; at < text.size(); at += 4) {
        const bool last = at + 4 == text.size();
        int padding = 0;
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const char c = text[at + i];
            if (c == '=') {
                // Only the last one or two characters of the last group may be padding.
                if (!last || i < 2) {
                    Invalid();
                }
                ++padding;
                // Padding still shifts in six zero bits, so the data stays at the top of the
                // 24-bit group.
                group <<= 6;
                continue;
            }
            const int value = TABLE[static_cast<unsigned char>(c)];
            // The padding test refuses data after "=", as in "AB=C".
            if (value < 0 || padding > 0) {
                Invalid();
            }
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        // Bits that padding leaves over must be zero: "TQ==" gives the byte 0x4d, but "TR=="
        // leaves 0x1000 in the group and is refused.
        if ((padding == 1 && (group & 0xff) != 0) || (padding == 2 && (group & 0xffff) != 0)) {
            Invalid();
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        }
        if (padding < 1) {
            bytes.push_back(static_cast<std::uint8_t>(group));
        }
    }
    return bytes;
}

}  // namespace KestroFramework::Encrypt
