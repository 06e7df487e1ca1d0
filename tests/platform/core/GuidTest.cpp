/*
 * Checks the source of random bytes and the identifiers built from it. A scripted source can be
 * installed for the length of a scope, which makes NewGuid predictable; outside such a scope the
 * system source answers. The remaining tests cover reading and writing the text forms, and
 * equality, order and hash.
 */
#include "platform/core/Guid.h"

#include <gtest/gtest.h>

#include <numeric>
#include <unordered_set>

#include "platform/core/CryptoRandom.h"
#include "platform/core/Exceptions.h"

namespace Platform {
namespace {

// Counts up from 0, so a byte's value is also its position and a misplaced byte shows in the text.
std::vector<std::uint8_t> Sequence(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return bytes;
}

TEST(CryptoRandomTest, TheSystemSourceFillsAnyLength) {
    std::vector<std::uint8_t> a(64), b(64);
    CryptoRandom::GetBytes(a);
    CryptoRandom::GetBytes(b);
    // Two equal draws of 64 random bytes are too unlikely to matter.
    EXPECT_NE(a, b);
    std::vector<std::uint8_t> none;
    EXPECT_NO_THROW(CryptoRandom::GetBytes(none));
}

TEST(CryptoRandomTest, AScriptedSourceHandsOutItsBytesInOrder) {
    ScriptedCryptoRandom scripted({1, 2, 3, 4, 5});
    ScopedCryptoRandomOverride installed(scripted);
    std::array<std::uint8_t, 2> first{}, second{};
    CryptoRandom::GetBytes(first);
    CryptoRandom::GetBytes(second);
    EXPECT_EQ(first, (std::array<std::uint8_t, 2>{1, 2}));
    EXPECT_EQ(second, (std::array<std::uint8_t, 2>{3, 4}));
    EXPECT_EQ(scripted.Remaining(), 1u);
    // One byte is left and two are wanted, so the script throws instead of repeating or padding.
    EXPECT_THROW(CryptoRandom::GetBytes(first), InvalidOperationException);
}

TEST(GuidTest, NewGuidIsVersionFourFromTheRandomSource) {
    ScriptedCryptoRandom scripted(Sequence(16));
    {
        // Version and variant bits overwrite part of the random bytes: byte 6 turns from 06 into
        // 46, and byte 8 from 08 into 88. The inner scope ends the override before the next
        // NewGuid, because the 16 scripted bytes are used up by then.
        ScopedCryptoRandomOverride installed(scripted);
        EXPECT_EQ(Guid::NewGuid().ToString(), "00010203-0405-4607-8809-0a0b0c0d0e0f");
    }
    const Guid random = Guid::NewGuid();
    // Index 14 is the first digit of the third group, after 8 + 1 + 4 + 1 characters.
    EXPECT_EQ(random.ToString()[14], '4');
    EXPECT_NE(random, Guid::NewGuid());
    EXPECT_NE(random, Guid::Empty());
}

TEST(GuidTest, TextFormsRoundTrip) {
    const std::string canonical = "c9a646d3-9c61-4cb7-bfcd-ee2522c8f633";
    const Guid value = Guid::Parse(canonical);
    EXPECT_EQ(value.ToString(), canonical);
    for (const char* text :
         {"C9A646D3-9C61-4CB7-BFCD-EE2522C8F633", "c9a646d39c614cb7bfcdee2522c8f633",
          "{c9a646d3-9c61-4cb7-bfcd-ee2522c8f633}", "(c9a646d3-9c61-4cb7-bfcd-ee2522c8f633)",
          "  c9a646d3-9c61-4cb7-bfcd-ee2522c8f633\n"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Guid::Parse(text), value);
    }
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(GuidTest, MalformedTextIsRefused) {
    // The fourth text has the right length of 36 but its hyphens in the wrong places; the sixth
    // opens with a brace and closes with a parenthesis.
    for (const char* text :
         {"", "c9a646d3-9c61-4cb7-bfcd-ee2522c8f63", "c9a646d3-9c61-4cb7-bfcd-ee2522c8f6333",
          "c9a646d39c61-4cb7-bfcd-ee2522c8f6-33", "g9a646d3-9c61-4cb7-bfcd-ee2522c8f633",
          "{c9a646d3-9c61-4cb7-bfcd-ee2522c8f633)", "c9a646d3 9c61 4cb7 bfcd ee2522c8f633"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Guid::Parse(text), FormatException);
        EXPECT_EQ(Guid::TryParse(text), std::nullopt);
    }
}

TEST(GuidTest, EqualityAndHashFollowTheBytes) {
    const Guid a = Guid::Parse("00000000-0000-0000-0000-000000000001");
    const Guid b = Guid::Parse("00000000-0000-0000-0000-000000000001");
    const Guid c = Guid::Parse("01000000-0000-0000-0000-000000000000");
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // The 1 sits in the last byte of a and in the first byte of c, so the order is decided from
    // the front.
    EXPECT_LT(a, c);
    EXPECT_EQ(std::hash<Guid>()(a), std::hash<Guid>()(b));
    std::unordered_set<Guid> set{a, b, c};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace Platform
