/*
 * Pins how a Version is picked at start and how its text is read. Create weighs an optional stored
 * text against the default 2019.10.31.00, and SetValue replaces both the text and the four numbers
 * taken from it.
 */
#include "infrastructure/net/asset/Version.h"

#include <gtest/gtest.h>

namespace VRDA::Infrastructure::Asset {
namespace {

TEST(AssetVersionTest, StartsFromTheStoredListUnlessTheDefaultIsNewer) {
    struct Case {
        std::optional<std::string> stored;
        const char* expected;
    };
    // The comparison goes by number and a tie goes to the stored text, so "2019.10.31.0" comes
    // back with its single zero.
    const Case cases[] = {
        {std::nullopt, "2019.10.31.00"},
        {"2019.10.30.05", "2019.10.31.00"},
        {"2019.11.01.00", "2019.11.01.00"},
        {"2019.10.31.0", "2019.10.31.0"},  // the same four numbers: the list's own text
        {"2019.10.31.01", "2019.10.31.01"},
        {"garbage", "2019.10.31.00"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Version::Create(each.stored).Value(), each.expected) << each.stored.value_or("(none)");
    }
    const Version fallback = Version::Create(std::nullopt);
    EXPECT_EQ(fallback.Year(), 2019);
    EXPECT_EQ(fallback.Month(), 10);
    EXPECT_EQ(fallback.Day(), 31);
    EXPECT_EQ(fallback.Number(), 0);
}

TEST(AssetVersionTest, InitKeepsTheTextAndReadsFourNumbers) {
    struct Case {
        const char* text;
        int year, month, day, number;
    };
    // Parts after the fourth are dropped and missing ones read 0. 99999999999 does not fit an int
    // and reads 0, yet the month after it still reads 1.
    const Case cases[] = {
        {"2020.1.2", 2020, 1, 2, 0},
        {"2021.02.03.04.99", 2021, 2, 3, 4},
        {" 7 .x.-3.+4", 7, 0, -3, 4},
        {"99999999999.1", 0, 1, 0, 0},
        {"", 0, 0, 0, 0},
        {"....", 0, 0, 0, 0},
    };
    for (const auto& each : cases) {
        // Starts from non-zero numbers, so a part that SetValue left unchanged would show.
        Version version{"2019.10.31.00"};
        version.SetValue(each.text);
        EXPECT_EQ(version.Value(), each.text);
        EXPECT_EQ(version.Year(), each.year) << each.text;
        EXPECT_EQ(version.Month(), each.month) << each.text;
        EXPECT_EQ(version.Day(), each.day) << each.text;
        EXPECT_EQ(version.Number(), each.number) << each.text;
    }
}

}  // namespace
}  // namespace VRDA::Infrastructure::Asset
