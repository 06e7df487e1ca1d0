/*
 * Keeps HTTP headers in a plain vector and searches it from the front, comparing names without
 * regard to ASCII case. Set leaves one header of a name while Add may repeat it, and lookups
 * answer the first match. The log text passes each name through the credential check before its
 * value is written.
 */
#include "platform/net/HttpHeaders.h"

#include <algorithm>
#include <array>

namespace Platform::Net {
namespace {

// Maps only A to Z, whatever the locale; bytes of 0x80 and above stay as they are.
char LowerAscii(char c) noexcept {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) noexcept {
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// ToLogText masks by this list alone, so a new header that carries a secret has to be added here.
bool IsCredentialHeader(std::string_view name) noexcept {
    static constexpr std::array<std::string_view, 6> names = {
        "Authorization", "Proxy-Authorization", "X-Auth-Key", "X-Request-Signature", "Cookie", "Set-Cookie",
    };
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view each) { return EqualsIgnoreCase(each, name); });
}

HttpHeaders::HttpHeaders(std::initializer_list<Entry> entries) {
    for (const auto& [name, value] : entries) {
        Set(name, value);
    }
}

void HttpHeaders::Set(std::string name, std::string value) {
    auto first = std::find_if(m_entries.begin(), m_entries.end(),
                              [&](const Entry& each) { return EqualsIgnoreCase(each.first, name); });
    if (first == m_entries.end()) {
        m_entries.emplace_back(std::move(name), std::move(value));
        return;
    }
    // Only the value changes, so the header keeps its place and the spelling it was first given.
    // With A: 1, B: 2, a: 3, setting "a" to 9 leaves A: 9, B: 2. The erase starts after first,
    // which therefore stays valid for the comparison.
    first->second = std::move(value);
    m_entries.erase(
        std::remove_if(std::next(first), m_entries.end(),
                       [&](const Entry& each) { return EqualsIgnoreCase(each.first, first->first); }),
        m_entries.end());
}

void HttpHeaders::Add(std::string name, std::string value) {
    m_entries.emplace_back(std::move(name), std::move(value));
}

bool HttpHeaders::Remove(std::string_view name) {
    const auto before = m_entries.size();
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry& each) { return EqualsIgnoreCase(each.first, name); }),
                    m_entries.end());
    return m_entries.size() != before;
}

// The pointer leads into the vector, so a later Set, Add or Remove may leave it dangling. Get
// answers a copy instead.
const std::string* HttpHeaders::Find(std::string_view name) const {
    for (const auto& [key, value] : m_entries) {
        if (EqualsIgnoreCase(key, name)) {
            return &value;
        }
    }
    return nullptr;
}

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
    const std::string* value = Find(name);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

std::string HttpHeaders::ToLogText() const {
    std::string text;
    for (const auto& [name, value] : m_entries) {
        // Empty only before the first header, since each one adds at least ": ". The result is a
        // single line such as "Host: a, Cookie: ***".
        if (!text.empty()) {
            text += ", ";
        }
        text += name;
        text += ": ";
        text += IsCredentialHeader(name) ? std::string("***") : value;
    }
    return text;
}

}  // namespace Platform::Net
