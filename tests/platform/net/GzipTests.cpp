#include "platform/net/Gzip.h"

#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"

namespace Platform::Net {
namespace {

TEST(GzipTest, RoundTripsTextAndBinaryData) {
    const std::string text = "{\"message\":\"メンテナンス中です\"}";
    const std::string compressed = Gzip::Compress(text);
    EXPECT_TRUE(Gzip::HasMagic(compressed));
    EXPECT_EQ(Gzip::Inflate(compressed), text);

    std::string binary(100'000, '\0');
    for (std::size_t i = 0; i < binary.size(); ++i) {
        binary[i] = static_cast<char>((i * 7919) % 251);
    }
    EXPECT_EQ(Gzip::Inflate(Gzip::Compress(binary)), binary);
    EXPECT_EQ(Gzip::Inflate(Gzip::Compress("")), "");
}

TEST(GzipTest, InflatesMembersInARow) {
    EXPECT_EQ(Gzip::Inflate(Gzip::Compress("first,") + Gzip::Compress("second")), "first,second");
}

TEST(GzipTest, MagicNeedsBothBytes) {
    EXPECT_FALSE(Gzip::HasMagic("\x1f"));
    EXPECT_FALSE(Gzip::HasMagic("{}"));
    EXPECT_TRUE(Gzip::HasMagic("\x1f\x8b"));
}

TEST(GzipTest, RefusesBrokenTruncatedAndOversizedData) {
    const std::string compressed = Gzip::Compress(std::string(10'000, 'a'));
    EXPECT_THROW(Gzip::Inflate("\x1f\x8bnot really gzip"), FormatException);
    EXPECT_THROW(Gzip::Inflate(compressed.substr(0, compressed.size() / 2)), FormatException);
    EXPECT_THROW(Gzip::Inflate(compressed.substr(0, compressed.size() - 4)), FormatException);
    std::string corrupt = compressed;
    corrupt[compressed.size() - 6] ^= 0x55;  // the CRC no longer matches
    EXPECT_THROW(Gzip::Inflate(corrupt), FormatException);

    EXPECT_EQ(Gzip::Inflate(compressed, 10'000).size(), 10'000u);
    EXPECT_THROW(Gzip::Inflate(compressed, 9'999), FormatException);
}

TEST(GzipTest, ABombStopsAtTheBoundWithoutInflatingIt) {
    // 64 MiB of zeros compress to a few dozen kilobytes; the bound stops the inflation early.
    const std::string bomb = Gzip::Compress(std::string(64u * 1024u * 1024u, '\0'));
    EXPECT_LT(bomb.size(), 200'000u);
    EXPECT_THROW(Gzip::Inflate(bomb, 1024u * 1024u), FormatException);
}

}  // namespace
}  // namespace Platform::Net
