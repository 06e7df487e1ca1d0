/*
 * Turns a set of named assets into one package byte string and reads such a string back.
 * PackageWriter collects bodies with Add, compressing those that gain from it, and Build lays them
 * out as a header, an index row per asset and then the stored bodies. PackageIndex::Read checks
 * the header, the CRC, each row and each body's range before it hands out an index, and ReadBody
 * later relies on those checks to slice and inflate one body. Read and Build spell out the same
 * field order separately, so a layout change has to be made in both.
 */
#include "platform/assets/PackageFormat.h"

#include <zlib.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/assets/Hash128.h"

namespace Platform::Assets {
namespace {

// Numbers are copied as they lie in memory, which is the file's order only on a little-endian machine.
static_assert(std::endian::native == std::endian::little);

// Bytes of an index row after the name: kind, flags, offset, stored size, size, width, height,
// seven floats and a double, 70 in total. It must follow the fields Build writes.
constexpr std::size_t ENTRY_FIXED_SIZE = 1 + 1 + 8 + 8 + 8 + 4 + 4 + 4 * 7 + 8;
// The two-byte name length, a name of at least one byte and the fixed part make 73 bytes.
constexpr std::size_t MIN_ENTRY_SIZE = 2 + 1 + ENTRY_FIXED_SIZE;
// zlib cannot expand one stored byte into more than about 1032; a larger claim is a lie.
constexpr std::uint64_t MAX_INFLATE_RATIO = 1032;

[[noreturn]] void Fail(const std::string& reason) {
    throw PackageFormatException("bad package: " + reason);
}

// Reads forward through borrowed bytes, checking the length before each step. The start position
// must lie within the span, since Remaining subtracts unsigned values and would wrap otherwise.
class Cursor {
public:
    Cursor(std::span<const std::uint8_t> bytes, std::size_t at) : m_bytes(bytes), m_at(at) {}

    std::size_t Position() const { return m_at; }
    std::size_t Remaining() const { return m_bytes.size() - m_at; }

    void Need(std::size_t count, const char* what) const {
        if (Remaining() < count) {
            Fail(std::string("truncated ") + what);
        }
    }
    template <class T>
    T Read(const char* what) {
        Need(sizeof(T), what);
        T value;
        // Fields follow names of varying length and so may lie unaligned; copying avoids reading
        // through a misaligned pointer.
        std::memcpy(&value, m_bytes.data() + m_at, sizeof(T));
        m_at += sizeof(T);
        return value;
    }
    // The view points into the package bytes, so a caller that keeps the text longer than they
    // live must copy it.
    std::string_view ReadText(std::size_t length, const char* what) {
        Need(length, what);
        std::string_view text(reinterpret_cast<const char*>(m_bytes.data() + m_at), length);
        m_at += length;
        return text;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at;
};

template <class T>
void Put(std::vector<std::uint8_t>& out, T value) {
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&value);
    out.insert(out.end(), raw, raw + sizeof(T));
}

// One set of name rules for both directions: a name read from a file fails as a bad package, one
// passed to Add as a bad argument.
void CheckName(std::string_view name, bool fromFile) {
    auto fail = [&](const std::string& reason) {
        if (fromFile) {
            Fail(reason);
        }
        throw ArgumentException(reason);
    };
    if (name.empty()) {
        fail("empty asset name");
    }
    if (name.size() > MAX_ASSET_NAME_LENGTH) {
        fail("asset name longer than " + std::to_string(MAX_ASSET_NAME_LENGTH) + " bytes");
    }
    if (name.find('\0') != std::string_view::npos) {
        fail("asset name with a NUL byte");
    }
}

// Read casts the raw byte to AssetKind only after this check, so a kind with a value outside 1 to
// 6 needs the range widened or its packages are refused.
bool IsKnownKind(std::uint8_t kind) {
    return kind >= 1 && kind <= 6;
}

std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> body) {
    // compressBound gives the worst-case length, so the output buffer cannot be too small;
    // compress2 then replaces it with the length really used.
    uLongf bound = compressBound(static_cast<uLong>(body.size()));
    std::vector<std::uint8_t> out(bound);
    if (compress2(out.data(), &bound, body.data(), static_cast<uLong>(body.size()), Z_BEST_COMPRESSION) !=
        Z_OK) {
        throw InvalidOperationException("zlib could not compress an asset");
    }
    out.resize(bound);
    return out;
}

}  // namespace

std::string_view ToString(AssetKind kind) noexcept {
    switch (kind) {
        case AssetKind::Image:
            return "image";
        case AssetKind::Audio:
            return "audio";
        case AssetKind::Text:
            return "text";
        case AssetKind::Video:
            return "video";
        case AssetKind::Template:
            return "template";
        case AssetKind::Scene:
            return "scene";
        default:
            return "unknown";
    }
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

PackageIndex PackageIndex::Read(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < PACKAGE_HEADER_SIZE) {
        Fail("truncated header");
    }
    if (std::memcmp(bytes.data(), PACKAGE_MAGIC, sizeof PACKAGE_MAGIC) != 0) {
        Fail("not a package (wrong magic)");
    }
    Cursor header(bytes, 4);
    const auto version = header.Read<std::uint32_t>("header");
    if (version != PACKAGE_FORMAT_VERSION) {
        Fail("unknown format version " + std::to_string(version));
    }
    const auto crc = header.Read<std::uint32_t>("header");
    // The sum covers everything from byte 12, the entry count, to the end of the file. The magic
    // and version before it are compared on their own.
    if (Crc32(bytes.subspan(12)) != crc) {
        Fail("CRC mismatch");
    }
    const auto count = header.Read<std::uint32_t>("header");
    // Checked before the reserve, so a false count cannot ask for a huge allocation: 1000 entries
    // need at least 73000 bytes after the header. The product is taken in 64 bits so that it
    // cannot wrap.
    if (count > MAX_PACKAGE_ENTRIES || std::uint64_t{count} * MIN_ENTRY_SIZE > header.Remaining()) {
        Fail("entry count " + std::to_string(count) + " past the end of the index");
    }

    PackageIndex index;
    index.m_entries.reserve(count);
    Cursor cursor(bytes, PACKAGE_HEADER_SIZE);
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto nameLength = cursor.Read<std::uint16_t>("index");
        if (nameLength > MAX_ASSET_NAME_LENGTH) {
            Fail("asset name longer than " + std::to_string(MAX_ASSET_NAME_LENGTH) + " bytes");
        }
        PackageEntry entry;
        entry.name = std::string(cursor.ReadText(nameLength, "asset name"));
        CheckName(entry.name, true);
        // Asks for the whole fixed part at once, so a row cut short is reported before its fields
        // are read.
        cursor.Need(ENTRY_FIXED_SIZE, "index entry");
        const auto kind = cursor.Read<std::uint8_t>("index");
        if (!IsKnownKind(kind)) {
            Fail("unknown asset kind " + std::to_string(kind) + " of " + entry.name);
        }
        entry.kind = static_cast<AssetKind>(kind);
        const auto flags = cursor.Read<std::uint8_t>("index");
        // Bit 0 marks a compressed body. A set bit above it is refused rather than ignored: flags
        // of 3 fail.
        if ((flags & ~1u) != 0) {
            Fail("unknown flags of " + entry.name);
        }
        entry.compressed = (flags & 1u) != 0;
        entry.offset = cursor.Read<std::uint64_t>("index");
        entry.storedSize = cursor.Read<std::uint64_t>("index");
        entry.size = cursor.Read<std::uint64_t>("index");
        auto& m = entry.metadata;
        m.width = cursor.Read<std::int32_t>("index");
        m.height = cursor.Read<std::int32_t>("index");
        for (float* f : {&m.pivotX, &m.pivotY, &m.borderLeft, &m.borderBottom, &m.borderRight, &m.borderTop,
                         &m.pixelsPerUnit}) {
            *f = cursor.Read<float>("index");
            if (!std::isfinite(*f)) {
                Fail("metadata of " + entry.name + " is not a finite number");
            }
        }
        m.lengthSeconds = cursor.Read<double>("index");
        if (!std::isfinite(m.lengthSeconds) || m.width < 0 || m.height < 0) {
            Fail("metadata of " + entry.name + " out of range");
        }
        if (entry.size > MAX_ASSET_SIZE) {
            Fail("size of " + entry.name + " past the cap");
        }
        if (!entry.compressed && entry.size != entry.storedSize) {
            Fail("stored size of " + entry.name + " differs from its size");
        }
        // Ten stored bytes may claim at most 10 * 1032 + 64 = 10384 bytes, so ReadBody does not
        // allocate for a size the stream could not reach.
        if (entry.compressed && entry.size > entry.storedSize * MAX_INFLATE_RATIO + 64) {
            Fail("size of " + entry.name + " cannot come from its stored bytes");
        }
        index.m_entries.push_back(std::move(entry));
    }
    // Offsets count from the end of the last row, a place known only once all rows are read, hence
    // the second pass for the ranges.
    index.m_bodiesStart = cursor.Position();
    const std::uint64_t bodies = bytes.size() - index.m_bodiesStart;
    for (std::size_t i = 0; i < index.m_entries.size(); ++i) {
        const auto& entry = index.m_entries[i];
        // The offset is tested first so that the subtraction cannot wrap. With 100 bytes of
        // bodies, offset 90 and stored size 20 fail, as only 10 remain.
        if (entry.offset > bodies || entry.storedSize > bodies - entry.offset) {
            Fail("body of " + entry.name + " past the end of the file");
        }
        if (!index.m_byName.emplace(entry.name, i).second) {
            Fail("asset name " + entry.name + " twice");
        }
    }
    return index;
}

const PackageEntry* PackageIndex::Find(std::string_view name) const {
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : &m_entries[found->second];
}

// Needs the same bytes that Read was given and an entry of this index; the range is not checked
// again here. The answer is a copy, independent of the package bytes.
std::vector<std::uint8_t> PackageIndex::ReadBody(std::span<const std::uint8_t> bytes,
                                                 const PackageEntry& entry) const {
    const auto stored = bytes.subspan(m_bodiesStart + entry.offset, entry.storedSize);
    if (!entry.compressed) {
        return {stored.begin(), stored.end()};
    }
    if (stored.size() > std::numeric_limits<uInt>::max()) {
        Fail("stored body of " + entry.name + " too large");
    }
    // One byte of room past the declared size tells a body that inflates to more.
    std::vector<std::uint8_t> out(entry.size + 1);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        Fail("zlib could not start");
    }
    // zlib's input pointer is not const by default, but inflate does not write through it.
    stream.next_in = const_cast<Bytef*>(stored.data());
    stream.avail_in = static_cast<uInt>(stored.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&stream, Z_FINISH);
    const std::uint64_t produced = stream.total_out;
    inflateEnd(&stream);
    // A stream that ends early, is damaged or fills the spare byte fails one of the two tests; for
    // a declared size of 10, producing 11 bytes is refused.
    if (status != Z_STREAM_END || produced != entry.size) {
        Fail("body of " + entry.name + " does not inflate to its size");
    }
    out.resize(entry.size);
    return out;
}

void PackageWriter::Add(std::string name, AssetKind kind, std::span<const std::uint8_t> body,
                        AssetMetadata metadata, bool compress) {
    CheckName(name, false);
    if (body.size() > MAX_ASSET_SIZE) {
        throw ArgumentException("asset " + name + " is larger than the cap");
    }
    for (const auto& pending : m_pending) {
        if (pending.entry.name == name) {
            throw ArgumentException("asset " + name + " added twice");
        }
    }
    Pending pending;
    pending.entry.name = std::move(name);
    pending.entry.kind = kind;
    pending.entry.size = body.size();
    pending.entry.metadata = metadata;
    if (compress) {
        auto deflated = Deflate(body);
        // Deflated bytes are kept only when strictly smaller. An empty body, for one, would grow
        // by the zlib wrapper, so it is stored as it is with the flag clear.
        if (deflated.size() < body.size()) {
            pending.stored = std::move(deflated);
            pending.entry.compressed = true;
        }
    }
    if (!pending.entry.compressed) {
        pending.stored.assign(body.begin(), body.end());
    }
    pending.entry.storedSize = pending.stored.size();
    m_pending.push_back(std::move(pending));
}

// Leaves the pending assets untouched, so more can be added and the package built again.
std::vector<std::uint8_t> PackageWriter::Build() const {
    std::vector<std::uint8_t> out(PACKAGE_MAGIC, PACKAGE_MAGIC + 4);
    Put<std::uint32_t>(out, PACKAGE_FORMAT_VERSION);
    // Holds the place of the CRC at byte 8, filled in once the bytes it covers are complete.
    Put<std::uint32_t>(out, 0);
    Put<std::uint32_t>(out, static_cast<std::uint32_t>(m_pending.size()));
    std::uint64_t offset = 0;
    for (const auto& pending : m_pending) {
        const auto& e = pending.entry;
        Put<std::uint16_t>(out, static_cast<std::uint16_t>(e.name.size()));
        out.insert(out.end(), e.name.begin(), e.name.end());
        Put<std::uint8_t>(out, static_cast<std::uint8_t>(e.kind));
        Put<std::uint8_t>(out, e.compressed ? 1 : 0);
        // The running sum of the stored sizes so far: bodies stored in 100 and 40 bytes get
        // offsets 0 and 100. The bodies must therefore be appended below in this same order,
        // without gaps.
        Put<std::uint64_t>(out, offset);
        Put<std::uint64_t>(out, e.storedSize);
        Put<std::uint64_t>(out, e.size);
        const auto& m = e.metadata;
        Put(out, m.width);
        Put(out, m.height);
        for (float f : {m.pivotX, m.pivotY, m.borderLeft, m.borderBottom, m.borderRight, m.borderTop,
                        m.pixelsPerUnit}) {
            Put(out, f);
        }
        Put(out, m.lengthSeconds);
        offset += e.storedSize;
    }
    for (const auto& pending : m_pending) {
        out.insert(out.end(), pending.stored.begin(), pending.stored.end());
    }
    const std::uint32_t crc = Crc32(std::span(out).subspan(12));
    std::vector<std::uint8_t> crcBytes;
    Put(crcBytes, crc);
    std::memcpy(out.data() + 8, crcBytes.data(), 4);
    return out;
}

}  // namespace Platform::Assets
