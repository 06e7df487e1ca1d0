#include "infrastructure/net/asset/Version.h"

#include <array>
#include <charconv>
#include <mutex>
#include <tuple>

namespace VRDA::Infrastructure::Asset {
namespace {

std::mutex g_sourceMutex;
Version::StoredListVersionSource g_source;

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A decimal 32-bit integer with optional surrounding white space and leading sign; 0 otherwise.
std::int32_t ParsePart(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return 0;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    value = negative ? -value : value;
    if (value < INT32_MIN || value > INT32_MAX) {
        return 0;
    }
    return static_cast<std::int32_t>(value);
}

std::array<std::int32_t, 4> ParseParts(std::string_view text) {
    std::array<std::int32_t, 4> parts{};
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const auto dot = text.find('.');
        parts[index] = ParsePart(text.substr(0, dot));
        if (dot == std::string_view::npos) {
            break;
        }
        text.remove_prefix(dot + 1);
    }
    return parts;
}

}  // namespace

Version& Version::Instance() {
    static Version* instance = [] {
        StoredListVersionSource source;
        {
            std::lock_guard lock(g_sourceMutex);
            source = g_source;
        }
        return new Version(Create(source ? source() : std::nullopt));
    }();
    return *instance;
}

void Version::SetStoredListVersionSource(StoredListVersionSource source) {
    std::lock_guard lock(g_sourceMutex);
    g_source = std::move(source);
}

Version Version::Create(const std::optional<std::string>& storedListVersion) {
    const Version defaultVersion{std::string(DefaultValue)};
    if (!storedListVersion || defaultVersion.IsGreaterThan(*storedListVersion)) {
        return defaultVersion;
    }
    return Version(*storedListVersion);
}

void Version::Init(std::string value) {
    const auto parts = ParseParts(value);
    m_value = std::move(value);
    m_year = parts[0];
    m_month = parts[1];
    m_day = parts[2];
    m_number = parts[3];
}

bool Version::IsGreaterThan(std::string_view text) const {
    const auto other = ParseParts(text);
    return std::tie(m_year, m_month, m_day, m_number) > std::tie(other[0], other[1], other[2], other[3]);
}

}  // namespace VRDA::Infrastructure::Asset
