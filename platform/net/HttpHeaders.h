#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Net {

// ASCII case-insensitive comparison, as HTTP compares header names.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) noexcept;

// Header names whose values prove who the caller is. Their values never reach a log.
bool IsCredentialHeader(std::string_view name) noexcept;

// An ordered list of HTTP headers. Names are compared without regard to letter case; the order
// in which headers were first set is kept, because it is the order they go on the wire.
class HttpHeaders {
public:
    using Entry = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    // Sets each entry in turn (a repeated name replaces the earlier value).
    HttpHeaders(std::initializer_list<Entry> entries);

    // Replaces the value of the first header of that name in place (dropping any later ones), or
    // appends the header when there is none.
    void Set(std::string name, std::string value);
    // Appends the header even when one of that name is already there (a reply may repeat a name).
    void Add(std::string name, std::string value);
    // Removes every header of that name; false when there was none.
    bool Remove(std::string_view name);

    // The value of the first header of that name, or null.
    const std::string* Find(std::string_view name) const;
    std::optional<std::string> Get(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    const std::vector<Entry>& Entries() const noexcept { return m_entries; }
    std::vector<Entry>::const_iterator begin() const noexcept { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const noexcept { return m_entries.end(); }
    std::size_t Size() const noexcept { return m_entries.size(); }
    bool Empty() const noexcept { return m_entries.empty(); }

    // The headers as "Name: value" lines for a log, credential values masked.
    std::string ToLogText() const;

    bool operator==(const HttpHeaders& other) const = default;

private:
    std::vector<Entry> m_entries;
};

}  // namespace Platform::Net
