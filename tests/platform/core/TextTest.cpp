/*
 * Checks text helpers that keep strings in UTF-8 but count, cut and index them in UTF-16 units.
 * Most cases share one mixed string whose characters take one, two or more bytes and one or two
 * units, so a mix-up of bytes, units and characters gives a wrong answer. The remaining tests fix
 * the edge cases of replacing, splitting, trimming and joining.
 */
#include "platform/core/Text.h"

#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"

namespace Platform {
namespace {

// "aあ😀b": 1 + 1 + 2 + 1 UTF-16 units; 1 + 3 + 4 + 1 bytes.
const std::string MIXED =
    "a\xE3\x81\x82\xF0\x9F\x98\x80"
    "b";
// U+1F600: four bytes in UTF-8, and a surrogate pair in UTF-16.
const std::string SMILE = "\xF0\x9F\x98\x80";
const std::string HIRAGANA_A = "\xE3\x81\x82";

TEST(TextTest, CountsUtf16Units) {
    EXPECT_EQ(Text::Utf16Length(""), 0u);
    EXPECT_EQ(Text::Utf16Length("abc"), 3u);
    EXPECT_EQ(Text::Utf16Length(HIRAGANA_A), 1u);
    EXPECT_EQ(Text::Utf16Length(SMILE), 2u);
    EXPECT_EQ(Text::Utf16Length(MIXED), 5u);
    // FF, 'a', E3 and 81 count one each. The literal is split because 'a' would otherwise be read
    // as a further digit of the hex escape.
    EXPECT_EQ(Text::Utf16Length("\xFF"
                                "a\xE3\x81"),
              4u);  // each malformed byte counts as one
}

TEST(TextTest, ConvertsBetweenUtf8AndUtf16) {
    const std::u16string utf16 = Text::ToUtf16(MIXED);
    // The pair follows from 0x1F600 - 0x10000 = 0xF600: its upper ten bits, 0x3D, give 0xD83D and
    // its lower ten, 0x200, give 0xDE00.
    EXPECT_EQ(utf16, (std::u16string{u'a', u'\u3042', 0xD83D, 0xDE00, u'b'}));
    EXPECT_EQ(Text::ToUtf8(utf16), MIXED);
    EXPECT_EQ(Text::ToUtf8(std::u16string{0xD83D, u'x'}),
              "\xEF\xBF\xBD"
              "x");                                                          // a lone surrogate
    EXPECT_EQ(Text::ToUtf16("\xC0\xAF"), (std::u16string{0xFFFD, 0xFFFD}));  // an overlong form
}

TEST(TextTest, CuttingNeverSplitsASurrogatePair) {
    struct Case {
        std::size_t units;
        std::string head;
    };
    const Case cases[] = {
        {0, ""},
        {1, "a"},
        {2, "a" + HIRAGANA_A},
        {3, "a" + HIRAGANA_A},  // inside the pair: the pair stays behind
        {4, "a" + HIRAGANA_A + SMILE},
        {5, MIXED},
        {99, MIXED},
    };
    // The head may be shorter than asked, and a count beyond the end gives the whole text. Joining
    // head and tail must give back the input, so a pair kept out of the head has to open the tail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        EXPECT_EQ(Text::TakeUtf16(MIXED, c.units), c.head);
        const auto [head, tail] = Text::SplitAtUtf16(MIXED, c.units);
        EXPECT_EQ(head, c.head);
        EXPECT_EQ(std::string(head) + std::string(tail), MIXED);
    }
}

TEST(TextTest, SubstringCountsUnitsAndChecksTheRange) {
    EXPECT_EQ(Text::SubstringUtf16(MIXED, 1, 1), HIRAGANA_A);
    EXPECT_EQ(Text::SubstringUtf16(MIXED, 2, 2), SMILE);
    EXPECT_EQ(Text::SubstringUtf16(MIXED, 4), "b");
    EXPECT_EQ(Text::SubstringUtf16(MIXED, 5), "");
    // The end stays at 3 + 2 = 5 while the start moves back to 2, so three units come back for the
    // two requested.
    EXPECT_EQ(Text::SubstringUtf16(MIXED, 3, 2), SMILE + "b");  // a start inside the pair moves back
    // A start equal to the length, 5, is allowed and gives an empty text; 6 is not. Below, 4 + 2
    // passes the end and throws rather than being shortened.
    EXPECT_THROW(Text::SubstringUtf16(MIXED, 6), ArgumentOutOfRangeException);
    EXPECT_THROW(Text::SubstringUtf16(MIXED, 4, 2), ArgumentOutOfRangeException);
}

TEST(TextTest, ReplaceAndSplit) {
    // Inserted text is not searched again, otherwise this would never end.
    EXPECT_EQ(Text::Replace("a-b-c", "-", "+-"), "a+-b+-c");
    // Matches are taken from the left without overlap.
    EXPECT_EQ(Text::Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Text::Replace("abc", "x", "y"), "abc");
    EXPECT_THROW(Text::Replace("abc", "", "y"), ArgumentException);

    EXPECT_EQ(Text::Split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Text::Split("a,,b,", ',', Text::SplitOptions::RemoveEmptyEntries),
              (std::vector<std::string>{"a", "b"}));
    // Empty text still yields one piece, and an empty separator leaves the text whole.
    EXPECT_EQ(Text::Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(Text::Split("line1\r\nline2", "\r\n"), (std::vector<std::string>{"line1", "line2"}));
    EXPECT_EQ(Text::Split("abc", ""), (std::vector<std::string>{"abc"}));
}

TEST(TextTest, TrimRemovesUnicodeWhiteSpace) {
    const std::string ideographicSpace = "\xE3\x80\x80";
    EXPECT_EQ(Text::Trim(" \t\n" + ideographicSpace + "a b" + ideographicSpace + "\xC2\xA0"), "a b");
    EXPECT_EQ(Text::TrimStart("  a  "), "a  ");
    EXPECT_EQ(Text::TrimEnd("  a  "), "  a");
    EXPECT_EQ(Text::Trim("   "), "");
    // The characters to trim can be multi-byte ones and are matched whole.
    EXPECT_EQ(Text::Trim(HIRAGANA_A + "x" + HIRAGANA_A, HIRAGANA_A), "x");
    EXPECT_EQ(Text::Trim("--a-b--", "-"), "a-b");
}

TEST(TextTest, StartsEndsAndJoin) {
    EXPECT_TRUE(Text::StartsWith("voice_assets/a", "voice_assets/"));
    EXPECT_FALSE(Text::StartsWith("Voice_assets", "voice"));
    EXPECT_TRUE(Text::EndsWith("a.abb", ".abb"));
    EXPECT_EQ(Text::Join(", ", std::vector<std::string>{"a", "b", "c"}), "a, b, c");
    EXPECT_EQ(Text::Join(",", std::vector<std::string>{}), "");
}

}  // namespace
}  // namespace Platform
