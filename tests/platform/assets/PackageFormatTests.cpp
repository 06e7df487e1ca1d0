/*
 * Takes the package format through both directions: PackageWriter builds the bytes in memory,
 * PackageIndex::Read parses them and ReadBody takes a body out again. The refusal tests start from
 * a small valid package, change bytes at known offsets and mostly recompute the checksum, so that
 * a check behind it is the one to answer. The Hash128 tests compare the digests of a buffer, of
 * pieces fed in turn and of a file with each other, and their CRC with a slow reference.
 */
#include "platform/assets/PackageFormat.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "platform/assets/Hash128.h"
#include "platform/core/Exceptions.h"

namespace Platform::Assets {
namespace {

// Copies the characters alone, with no terminating null, so Bytes("") gives an empty body.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Puts a correct CRC back after a test changed the bytes, so the fault under test is the one
// the parser meets.
void Reseal(std::vector<std::uint8_t>& bytes) {
    // The checksum sits in bytes 8 to 11 and covers everything from the entry count at byte 12 to
    // the end. The buffer must hold at least 12 bytes, since subspan past the end is undefined;
    // the cases that empty or shorten the header do not come through here.
    const std::uint32_t crc = Crc32(std::span(bytes).subspan(12));
    std::memcpy(bytes.data() + 8, &crc, 4);
}

// The default body is 23 bytes long. Without compression its stored size and its size are both 23,
// which the damage cases below build on.
std::vector<std::uint8_t> OneTextPackage(bool compress, std::string_view body = "hello hello hello hello") {
    PackageWriter writer;
    writer.Add("greeting", AssetKind::Text, Bytes(body), {}, compress);
    return writer.Build();
}

TEST(PackageFormat, EveryKindRoundTripsWithItsMetadata) {
    AssetMetadata image{.width = 64,
                        .height = 32,
                        .pivotX = 0.25f,
                        .pivotY = 1,
                        .borderLeft = 1,
                        .borderBottom = 2,
                        .borderRight = 3,
                        .borderTop = 4,
                        .pixelsPerUnit = 50};
    AssetMetadata sound;
    sound.lengthSeconds = 1.5;
    const std::string longText(5000, 'x');
    struct Case {
        std::string name;
        AssetKind kind;
        std::string body;
        AssetMetadata metadata;
        bool compress;
    };
    // Beside one entry for each kind used here, the list holds names with slashes and an empty
    // body that asks for compression.
    const std::vector<Case> cases = {
        {"ui/frame", AssetKind::Image, "png bytes", image, false},
        {"Sounds/SE/tap", AssetKind::Audio, "wav bytes", sound, false},
        {"texts/long", AssetKind::Text, longText, {}, true},
        {"movie", AssetKind::Video, "mp4 bytes", sound, false},
        {"HomeTemplate", AssetKind::Template, "Home", {}, false},
        {"title_scene", AssetKind::Scene, "Title", {}, false},
        {"empty", AssetKind::Text, "", {}, true},
    };
    PackageWriter writer;
    for (const auto& c : cases) {
        writer.Add(c.name, c.kind, Bytes(c.body), c.metadata, c.compress);
    }
    const auto bytes = writer.Build();
    const auto index = PackageIndex::Read(bytes);
    ASSERT_EQ(index.Entries().size(), cases.size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The lookup goes by name, so the test does not depend on the order in which the index
        // keeps its entries.
        const PackageEntry* entry = index.Find(c.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->kind, c.kind);
        EXPECT_EQ(entry->metadata, c.metadata);
        const auto body = index.ReadBody(bytes, *entry);
        EXPECT_EQ(std::string(body.begin(), body.end()), c.body);
    }
    EXPECT_TRUE(index.Find("texts/long")->compressed);
    // 5000 equal characters have to shrink, which shows the body was really stored compressed and
    // not just flagged so.
    EXPECT_LT(index.Find("texts/long")->storedSize, longText.size());
    EXPECT_EQ(index.Find("missing"), nullptr);
}

TEST(PackageFormat, RefusesDamagedOrLyingBytes) {
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* reason;
    };
    // Offsets into a one-entry package: header 16, name length 2, the name "greeting" 8, kind,
    // flags, then offset, stored size and size.
    constexpr std::size_t entryAt = 16;
    // With the 8-byte name the kind is at 26, the flags at 27, the offset at 28, the stored size
    // at 36 and the size at 44. Another name in OneTextPackage would shift all of these.
    constexpr std::size_t flagsAt = entryAt + 2 + 8 + 1;
    constexpr std::size_t storedSizeAt = flagsAt + 1 + 8;
    constexpr std::size_t sizeAt = storedSizeAt + 8;
    // Offsets 36 and 44 are no multiples of 8, so the values are copied by memcpy; reading them
    // through a cast pointer would be misaligned.
    auto setU64 = [](std::vector<std::uint8_t>& b, std::size_t at, std::uint64_t v) {
        std::memcpy(b.data() + at, &v, 8);
    };
    auto getU64 = [](const std::vector<std::uint8_t>& b, std::size_t at) {
        std::uint64_t v;
        std::memcpy(&v, b.data() + at, 8);
        return v;
    };
    const std::vector<Case> cases = {
        {"empty", [](auto& b) { b.clear(); }, "truncated header"},
        {"truncated header", [](auto& b) { b.resize(10); }, "truncated header"},
        {"bad magic", [](auto& b) { b[0] = 'X'; }, "wrong magic"},
        {"unknown version",
         [&](auto& b) {
             b[4] = 9;
             Reseal(b);
         },
         "format version"},
        {"wrong CRC", [](auto& b) { b.back() ^= 0xFF; }, "CRC mismatch"},
        {"truncated body",
         [](auto& b) {
             // The entry still claims 23 stored bytes while one of them is gone, so its range ends
             // one byte past the buffer.
             b.pop_back();
             Reseal(b);
         },
         "past the end"},
        {"count past the end",
         [](auto& b) {
             // The count becomes 65535 in a package that has one entry.
             b[12] = 0xFF;
             b[13] = 0xFF;
             Reseal(b);
         },
         "past the end of the index"},
        {"huge count",
         [](auto& b) {
             // All four count bytes set give 4294967295, the largest count the field can hold.
             std::memset(b.data() + 12, 0xFF, 4);
             Reseal(b);
         },
         "past the end of the index"},
        {"long name",
         [](auto& b) {
             // The two length bytes, low byte first, now read 0x7FFF, or 32767, which is refused
             // for its length.
             b[entryAt] = 0xFF;
             b[entryAt + 1] = 0x7F;
             Reseal(b);
         },
         "longer than"},
        {"name past the end",
         [](auto& b) {
             // Only the low byte changes, so the length reads 200. The name would run from byte 18
             // to byte 218, far beyond this small package.
             b[entryAt] = 200;
             Reseal(b);
         },
         "truncated"},
        {"unknown kind",
         [](auto& b) {
             b[flagsAt - 1] = 42;
             Reseal(b);
         },
         "unknown asset kind"},
        {"unknown flag",
         [](auto& b) {
             // 6 sets the two bits above the lowest and leaves the compression bit, value 1,
             // clear.
             b[flagsAt] = 6;
             Reseal(b);
         },
         "unknown flags"},
        {"stored size past the end",
         [&](auto& b) {
             // Both sizes grow from 23 to 24. Were only the stored size raised, the entry would
             // also break the rule that a plain body's two sizes are equal.
             setU64(b, storedSizeAt, getU64(b, storedSizeAt) + 1);
             setU64(b, sizeAt, getU64(b, sizeAt) + 1);
             Reseal(b);
         },
         "past the end of the file"},
        {"size past the cap",
         [&](auto& b) {
             // The entry is marked compressed because only then may size and stored size differ;
             // the size alone is at fault.
             b[flagsAt] = 1;
             setU64(b, sizeAt, MAX_ASSET_SIZE + 1);
             Reseal(b);
         },
         "past the cap"},
        {"plain body with another size",
         [&](auto& b) {
             // The flags stay plain, so a size of 3 contradicts the 23 stored bytes.
             setU64(b, sizeAt, 3);
             Reseal(b);
         },
         "differs from its size"},
        {"inflation bomb claim",
         [&](auto& b) {
             // A compressed entry of 23 stored bytes claims to inflate to 1073741824. Read refuses
             // the claim from the index alone, before any body is inflated.
             b[flagsAt] = 1;
             setU64(b, sizeAt, 1u << 30);
             Reseal(b);
         },
         "cannot come from"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = OneTextPackage(false);
        c.damage(bytes);
        try {
            PackageIndex::Read(bytes);
            ADD_FAILURE() << "read without complaint";
        } catch (const PackageFormatException& e) {
            // The message is checked as well as the type, since another check refusing the same
            // bytes would throw the same exception and hide that the intended one is not reached.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(PackageFormat, CompressedBodyMustInflateToExactlyItsSize) {
    // The true size is 23, so the index claims 22 and then 24: one byte too few for the output,
    // and one more than the stream yields.
    for (const std::int64_t delta : {-1, +1}) {
        SCOPED_TRACE(delta);
        auto bytes = OneTextPackage(true);
        constexpr std::size_t sizeAt = 16 + 2 + 8 + 1 + 1 + 8 + 8;
        std::uint64_t size;
        std::memcpy(&size, bytes.data() + sizeAt, 8);
        size = static_cast<std::uint64_t>(static_cast<std::int64_t>(size) + delta);
        std::memcpy(bytes.data() + sizeAt, &size, 8);
        Reseal(bytes);
        // Read must accept the altered entry, since the mismatch only shows once the body is
        // inflated; ReadBody is where the throw is expected.
        const auto index = PackageIndex::Read(bytes);
        ASSERT_TRUE(index.Entries()[0].compressed);
        EXPECT_THROW(index.ReadBody(bytes, index.Entries()[0]), PackageFormatException);
    }
}

TEST(PackageFormat, WriterRefusesNamesThatCouldNotBeRead) {
    PackageWriter writer;
    writer.Add("a", AssetKind::Text, Bytes("1"));
    // A second entry under a taken name is refused even though its body differs, so a name leads
    // to one entry.
    EXPECT_THROW(writer.Add("a", AssetKind::Text, Bytes("2")), ArgumentException);
    EXPECT_THROW(writer.Add("", AssetKind::Text, Bytes("2")), ArgumentException);
    EXPECT_THROW(writer.Add(std::string(MAX_ASSET_NAME_LENGTH + 1, 'n'), AssetKind::Text, Bytes("2")),
                 ArgumentException);
}

TEST(Hash128, ParsesExactlyThirtyTwoHexDigits) {
    const auto hash = Hash128::Parse("00112233445566778899AABBCCDDEEFF");
    ASSERT_TRUE(hash);
    EXPECT_EQ(hash->ToString(), "00112233445566778899aabbccddeeff");
    // In turn: nothing, too few digits, 33 digits, and the right length with a letter that is no
    // hex digit.
    for (const char* bad :
         {"", "0011", "00112233445566778899aabbccddeeff0", "g0112233445566778899aabbccddeeff"}) {
        EXPECT_FALSE(Hash128::Parse(bad)) << bad;
    }
    // The first half of SHA-256("abc").
    EXPECT_EQ(Hash128::Of(Bytes("abc")).ToString(), "ba7816bf8f01cfea414140de5dae2223");
    // 0xCBF43926 is the standard check value of CRC-32 for these nine digits.
    EXPECT_EQ(DigestOf(Bytes("123456789")).crc, 0xCBF43926u);
}

// The CRC one bit at a time, as the polynomial defines it: the reference the fast paths answer to.
std::uint32_t BitwiseCrc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // 0 minus the low bit is all ones or zero, so the polynomial is applied only when the
            // bit shifted out is 1, without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// Lengths around every step of the folding (64-byte blocks, 16-byte lanes, the tail) and the
// pieces a file is checked in; the file, the whole buffer and odd pieces fed one after another
// must give one digest.
TEST(Hash128, FileBufferAndPiecesGiveOneDigestAtEveryLength) {
    // The fixed seed gives the same bytes on every run, so a failing length can be reproduced.
    std::mt19937 random(11);
    std::vector<std::uint8_t> all((3 << 16) + 100);
    for (auto& byte : all) {
        byte = static_cast<std::uint8_t>(random());
    }
    // The process id keeps test processes running side by side from writing to one file.
    const auto file = std::filesystem::temp_directory_path() / ("vrda_digest_" + std::to_string(::getpid()));
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{15}, std::size_t{16}, std::size_t{63}, std::size_t{64},
          std::size_t{65}, std::size_t{79}, std::size_t{127}, std::size_t{128}, std::size_t{200},
          std::size_t{4095}, std::size_t{65'536}, std::size_t{65'537}, all.size()}) {
        const std::span<const std::uint8_t> bytes(all.data(), size);
        const Digest whole = DigestOf(bytes);
        EXPECT_EQ(whole.crc, BitwiseCrc32(bytes)) << size;
        EXPECT_EQ(whole.size, size);

        DigestBuilder pieces;
        // The steps grow as 1, 4, 13, 40, 121, so pieces start at uneven positions. For 65 bytes
        // the pieces are 1, 4, 13, 40 and a last one cut to 7. For size 0 nothing is added, and
        // Finish must still match the empty buffer.
        for (std::size_t at = 0, step = 1; at < size; at += step, step = step * 3 + 1) {
            pieces.Add(bytes.subspan(at, std::min(step, size - at)));
        }
        const Digest fed = pieces.Finish();
        EXPECT_EQ(fed.crc, whole.crc) << size;
        EXPECT_EQ(fed.hash, whole.hash) << size;

        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before DigestOfFile opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(size));
        const Digest read = DigestOfFile(file.string());
        EXPECT_EQ(read.crc, whole.crc) << size;
        EXPECT_EQ(read.hash, whole.hash) << size;
        EXPECT_EQ(read.size, size);
    }
    std::filesystem::remove(file);
    EXPECT_THROW(DigestOfFile(file.string()), IOException);
}

}  // namespace
}  // namespace Platform::Assets
