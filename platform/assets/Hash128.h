#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform::Assets {

// The 128-bit content hash that names one version of a package: the first half of the SHA-256 of
// the package file, written as 32 lower-case hexadecimal digits.
class Hash128 {
public:
    Hash128() = default;
    explicit Hash128(const std::array<std::uint8_t, 16>& bytes) : m_bytes(bytes) {}

    // Exactly 32 hexadecimal digits (either case); anything else answers none.
    static std::optional<Hash128> Parse(std::string_view text);
    static Hash128 Of(std::span<const std::uint8_t> bytes);

    std::string ToString() const;
    const std::array<std::uint8_t, 16>& Bytes() const noexcept { return m_bytes; }
    bool IsZero() const noexcept;

    friend bool operator==(const Hash128&, const Hash128&) = default;
    friend auto operator<=>(const Hash128&, const Hash128&) = default;

private:
    std::array<std::uint8_t, 16> m_bytes{};
};

// CRC32 (the zlib polynomial) and the content hash of some bytes, computed in one pass.
struct Digest {
    std::uint32_t crc = 0;
    Hash128 hash;
    std::uint64_t size = 0;
};

// Feeds bytes piece by piece; Finish answers the digest of everything fed.
class DigestBuilder {
public:
    DigestBuilder();
    ~DigestBuilder();
    DigestBuilder(const DigestBuilder&) = delete;
    DigestBuilder& operator=(const DigestBuilder&) = delete;

    void Add(std::span<const std::uint8_t> bytes);
    Digest Finish();

private:
    void* m_sha = nullptr;
    std::uint32_t m_crc = 0;
    std::uint64_t m_size = 0;
};

Digest DigestOf(std::span<const std::uint8_t> bytes);
// Reads the file in pieces; throws IOException when it cannot be read.
Digest DigestOfFile(const std::string& path);

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace Platform::Assets
