#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Exceptions.h"

namespace Platform::Assets {

// A package file, all numbers little-endian:
//   header   "VPAK", u32 format version, u32 CRC32 of every byte after these twelve, u32 entry count
//   index    per entry: u16 name length, the name (UTF-8), u8 kind, u8 flags (bit 0: zlib),
//            u64 body offset (from the end of the index), u64 stored size, u64 size, then the
//            metadata: i32 width, i32 height, f32 pivot x and y, f32 border left, bottom, right and
//            top, f32 pixels per unit, f64 length in seconds
//   bodies   the stored bytes of every entry
// Package bytes come from the network and the disk: every count, length and size is checked
// against the bytes present and a cap before it is used.
inline constexpr char PACKAGE_MAGIC[4] = {'V', 'P', 'A', 'K'};
inline constexpr std::uint32_t PACKAGE_FORMAT_VERSION = 1;
inline constexpr std::size_t PACKAGE_HEADER_SIZE = 16;
inline constexpr std::size_t MAX_ASSET_NAME_LENGTH = 512;
inline constexpr std::uint32_t MAX_PACKAGE_ENTRIES = 1u << 20;
inline constexpr std::uint64_t MAX_ASSET_SIZE = 1ull << 31;

enum class AssetKind : std::uint8_t {
    Image = 1,
    Audio = 2,
    Text = 3,
    Video = 4,
    // The body is the name of a registered object template.
    Template = 5,
    // The body is the name of a registered scene.
    Scene = 6,
};

std::string_view ToString(AssetKind kind) noexcept;

// What the pack tool measured or was told about an asset.
struct AssetMetadata {
    std::int32_t width = 0;
    std::int32_t height = 0;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float borderLeft = 0;
    float borderBottom = 0;
    float borderRight = 0;
    float borderTop = 0;
    float pixelsPerUnit = 100;
    double lengthSeconds = 0;

    bool operator==(const AssetMetadata&) const = default;
};

struct PackageEntry {
    std::string name;
    AssetKind kind = AssetKind::Text;
    bool compressed = false;
    std::uint64_t offset = 0;
    std::uint64_t storedSize = 0;
    std::uint64_t size = 0;
    AssetMetadata metadata;
};

class PackageFormatException : public IOException {
public:
    using IOException::IOException;
    const char* KindName() const noexcept override { return "PackageFormatException"; }
};

// The index of a package whose bytes were checked.
class PackageIndex {
public:
    // Checks the header and the CRC before reading anything else, then every entry. Throws
    // PackageFormatException with the reason on any fault.
    static PackageIndex Read(std::span<const std::uint8_t> bytes);

    const std::vector<PackageEntry>& Entries() const noexcept { return m_entries; }
    // Null when no entry has that name.
    const PackageEntry* Find(std::string_view name) const;

    // The entry's bytes, inflated when stored compressed; throws PackageFormatException when they
    // do not inflate to exactly the declared size. bytes must be the ones the index was read from.
    std::vector<std::uint8_t> ReadBody(std::span<const std::uint8_t> bytes, const PackageEntry& entry) const;

private:
    std::vector<PackageEntry> m_entries;
    std::unordered_map<std::string_view, std::size_t> m_byName;
    std::size_t m_bodiesStart = 0;
};

// Builds the bytes of a package file.
class PackageWriter {
public:
    // Throws ArgumentException for a name that is empty, too long or already added, or a body past
    // the size cap.
    void Add(std::string name, AssetKind kind, std::span<const std::uint8_t> body,
             AssetMetadata metadata = {}, bool compress = false);
    std::vector<std::uint8_t> Build() const;

private:
    struct Pending {
        PackageEntry entry;
        std::vector<std::uint8_t> stored;
    };
    std::vector<Pending> m_pending;
};

std::span<const std::uint8_t> AsBytes(std::string_view text);

}  // namespace Platform::Assets
