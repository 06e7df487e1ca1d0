#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// A 128-bit identifier. The bytes are kept in the order of the text form, so that ToString and the
// ordering read them front to back.
class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    // The empty GUID, all zeros.
    constexpr Guid() = default;
    constexpr explicit Guid(const Bytes& bytes) : m_bytes(bytes) {}

    // A random (version 4, RFC 4122 variant) GUID from CryptoRandom.
    static Guid NewGuid();
    static constexpr Guid Empty() { return Guid(); }

    // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (hyphens), 32 digits without them, or the hyphenated form
    // in braces or parentheses; either case; white space around it is ignored. Anything else throws
    // FormatException.
    static Guid Parse(std::string_view text);
    static std::optional<Guid> TryParse(std::string_view text);

    // The hyphenated lowercase form.
    std::string ToString() const;
    constexpr const Bytes& ToBytes() const { return m_bytes; }

    constexpr bool operator==(const Guid&) const = default;
    constexpr auto operator<=>(const Guid&) const = default;

private:
    Bytes m_bytes{};
};

std::ostream& operator<<(std::ostream& out, const Guid& value);

}  // namespace Platform

template <>
struct std::hash<Platform::Guid> {
    std::size_t operator()(const Platform::Guid& value) const noexcept;
};
