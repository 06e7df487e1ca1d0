/*
 * Checks the toolkit's CSV parsing, interpolation, colour parsing and random numbers, mostly
 * through small tables of input and expected output. The CSV tests cover both ways a parse can
 * end: with the rows it returns, or with a CsvException that carries the row at fault. The random
 * number test also swaps the shared instance for a stub and checks that the swap ends with its
 * scope.
 */
#include <gmock/gmock.h>

#include "platform/toolkit/ColorUtility.h"
#include "platform/toolkit/CsvReader.h"
#include "platform/toolkit/Mathf.h"
#include "platform/toolkit/RandomRange.h"

namespace Platform::Toolkit::Testing {
namespace {

using Rows = std::vector<CsvReader::Row>;

TEST(CsvReaderTest, QuotedFieldsLineEndingsAndTheByteOrderMark) {
    const struct {
        const char* name;
        std::string text;
        Rows rows;
    } cases[] = {
        {"plain", "id,name\n1,Aoi\n", {{"id", "name"}, {"1", "Aoi"}}},
        {"no final break", "a,b", {{"a", "b"}}},
        {"CRLF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"BOM", "\xEF\xBB\xBFid,名前\n", {{"id", "名前"}}},
        {"quoted comma", "\"a,b\",c\n", {{"a,b", "c"}}},
        {"doubled quote", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}},
        {"line break inside quotes", "\"one\ntwo\",3\r\nnext,4\n", {{"one\ntwo", "3"}, {"next", "4"}}},
        {"empty fields", ",,\n", {{"", "", ""}}},
        {"blank lines hold no row", "a\n\nb\n", {{"a"}, {"b"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvReader::Parse(c.text), c.rows) << c.name;
    }
}

TEST(CsvReaderTest, MalformedQuotingNamesItsRow) {
    const struct {
        const char* text;
        int row;
    } cases[] = {
        {"a,b\nc,\"d\"e\n", 2},        // text after a closing quote
        {"a\nb\n\"open,c\n", 3},       // never closed
        {"x,y\n1,2\n3,\"4\"\"\n", 3},  // an escaped quote, then the end
    };
    // Rows count from 1, and a break inside an open quote starts no new one: in the second case
    // the quote opens on row 3 and takes in the last break, yet the error names row 3.
    for (const auto& c : cases) {
        try {
            CsvReader::Parse(c.text);
            // Reached only when Parse throws nothing, which would otherwise let the case pass
            // unseen.
            ADD_FAILURE() << c.text;
        } catch (const CsvException& error) {
            EXPECT_EQ(error.Row(), c.row) << c.text;
        }
    }
}

TEST(MathfTest, LerpClampsItsFraction) {
    const struct {
        float a, b, t, expected;
    } cases[] = {{0, 10, 0.25f, 2.5f}, {0, 10, -1, 0}, {0, 10, 2, 10}, {5, -5, 0.5f, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Lerp(c.a, c.b, c.t), c.expected);
    }
    // Without the clamp a fraction of 2 runs past the end: 0 + (10 - 0) * 2 = 20.
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    // Equal ends leave no span to divide by, so the result is 0 whatever the value.
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 9), 0);
}

TEST(ColorUtilityTest, TryParseLeavesTheColourAloneOnFailure) {
    UI::Color color = UI::Color::Blue();
    EXPECT_FALSE(ColorUtility::TryParseHtmlString("#12", color));
    EXPECT_EQ(color, UI::Color::Blue());
    // The last two of eight digits are the alpha: hexadecimal 80 is 128.
    EXPECT_TRUE(ColorUtility::TryParseHtmlString("#FF000080", color));
    EXPECT_EQ(color.ToColor32(), UI::Color32(255, 0, 0, 128));
}

TEST(RandomRangeTest, IntegersStopShortOfTheTopAndFloatsReachBothEnds) {
    RandomRange random(42);
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(3, 6);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 6);
        sawMin |= value == 3;
        // The top of 6 is excluded, so 5 is the largest integer that can come up.
        sawTop |= value == 5;
        const float f = random.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawMin && sawTop);
    // An empty integer range gives its lower bound.
    EXPECT_EQ(random.Range(4, 4), 4);

    class Fixed : public RandomRange {
    public:
        Fixed() : RandomRange(0u) {}
        float Range(float, float max) override { return max; }
        int Range(int min, int) override { return min; }
    } fixed;
    {
        ScopedRandomOverride scope(fixed);
        EXPECT_EQ(RandomRange::Instance().Range(0.0f, 2.5f), 2.5f);
        EXPECT_EQ(RandomRange::Instance().Range(7, 9), 7);
    }
    // The stub is declared outside the inner block so that it outlives the override that refers to
    // it.
    EXPECT_NE(&RandomRange::Instance(), &fixed);
}

}  // namespace
}  // namespace Platform::Toolkit::Testing
