/*
 * Turns GUIDs into text and back, makes random ones and hashes them. Text enters through Parse,
 * which throws where TryParse answers nothing; TryParse trims the text, picks a layout by length
 * alone and leaves the digits to ParseDigits. Bytes stay in text order throughout, so parsing and
 * ToString mirror each other.
 */
#include "platform/core/Guid.h"

#include <cstring>
#include <ostream>

#include "platform/core/CryptoRandom.h"
#include "platform/core/Exceptions.h"

namespace Platform {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads two digits per byte, so "3f" gives 3 * 16 + 15 = 63. With hyphens set, one must stand
// before bytes 4, 6, 8 and 10, the 8-4-4-4-12 layout; a hyphen elsewhere fails as a bad digit.
std::optional<Guid> ParseDigits(std::string_view text, bool hyphens) {
    Guid::Bytes bytes{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) {
            if (pos >= text.size() || text[pos] != '-') {
                return std::nullopt;
            }
            ++pos;
        }
        if (pos + 2 > text.size()) {
            return std::nullopt;
        }
        const int high = HexValue(text[pos]);
        const int low = HexValue(text[pos + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
        pos += 2;
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    return Guid(bytes);
}

}  // namespace

Guid Guid::NewGuid() {
    Bytes bytes{};
    CryptoRandom::GetBytes(bytes);
    // Keeps the low four random bits: 0xAB becomes 0x4B, so the third group of the text starts
    // with 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Keeps six random bits: 0xFF becomes 0xBF, so the fourth group starts with 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    if (text.size() == 32) {
        return ParseDigits(text, false);
    }
    if (text.size() == 36) {
        return ParseDigits(text, true);
    }
    // 36 characters plus a matching pair; mixed brackets fail, as do 32 bare digits in braces
    // (length 34).
    if (text.size() == 38 &&
        ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        return ParseDigits(text.substr(1, 36), true);
    }
    return std::nullopt;
}

Guid Guid::Parse(std::string_view text) {
    if (const std::optional<Guid> value = TryParse(text)) {
        return *value;
    }
    throw FormatException(
        "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
}

std::string Guid::ToString() const {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < m_bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(DIGITS[m_bytes[i] >> 4]);
        text.push_back(DIGITS[m_bytes[i] & 0x0F]);
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const Guid& value) {
    return out << value.ToString();
}

}  // namespace Platform

std::size_t std::hash<Platform::Guid>::operator()(const Platform::Guid& value) const noexcept {
    std::uint64_t halves[2];
    std::memcpy(halves, value.ToBytes().data(), sizeof halves);
    // The multiplication makes the order of the halves count; a plain XOR would give 0 whenever
    // both are equal.
    return std::hash<std::uint64_t>()(halves[0] ^ (halves[1] * 0x9E3779B97F4A7C15ULL));
}
