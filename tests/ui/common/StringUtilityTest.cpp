/*
 * Checks the text helpers that turn numbers, dates, time spans, presents and file sizes into the
 * strings a player reads. Most tests walk a table of inputs and expected texts through one loop
 * and stream the input into the failure message, so a failing row can be told apart. The tests
 * share no state, so rows can be added in whatever order.
 */
#include <gtest/gtest.h>

#include "infrastructure/data/presentbox/PresentData.h"
#include "ui/common/utility/StringUtility.h"

namespace VRDA::UI::Utility {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;

TEST(StringUtilityTest, NumbersAreGroupedByThreeWithZeroWrittenOut) {
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-1234, "-1,234"},
        {-999, "-999"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtility::ConvertNumToCommaSeparatedNum(c.value), c.text) << c.value;
        // Rows that fit 32 bits run again with an int32_t argument, which must give the same text;
        // INT64_MIN skips this, since the cast would change its value.
        if (c.value >= INT32_MIN && c.value <= INT32_MAX) {
            EXPECT_EQ(StringUtility::ConvertNumToCommaSeparatedNum(static_cast<std::int32_t>(c.value)),
                      c.text);
        }
    }
}

TEST(StringUtilityTest, NarrowCharactersOfTheClassTurnFullWidth) {
    // In the row with あ a multi-byte character must pass through whole while the A after it is
    // converted.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"2019", "２０１９"},
        {"Lv.10 HP!", "Ｌｖ．１０ ＨＰ！"},  // the blank stays
        {"[\\]^_`", "［＼］＾＿｀"},         // the six between the capitals and the small letters
        {"\"'{|}~", "\"'{|}~"},              // outside the class
        {"あA", "あＡ"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtility::ConvertNarrowToWide(c.in), c.out) << c.in;
    }
}

TEST(StringUtilityTest, RemainingTimeLabelsCountDownToNone) {
    const DateTime now(2024, 10, 31, 12, 0, 0);
    // The label cuts to whole minutes, so 7:59 left reads 7, but 30 seconds reads 1 and half a
    // second reads 0. The clock folds days into hours (1 day 2 hours is 26) and keeps the minus
    // sign of a passed limit, where the label stays at 0.
    const struct {
        TimeSpan left;
        const char* limit;
        const char* clock;
    } cases[] = {
        {TimeSpan(1, 0, 5, 0), "あと1日0時間5分", "24:05:00"},
        {TimeSpan(1, 2, 3, 4), "あと1日2時間3分", "26:03:04"},
        {TimeSpan(2, 59, 0), "あと2時間59分", "02:59:00"},
        {TimeSpan(0, 7, 59), "あと7分", "00:07:59"},
        {TimeSpan(0, 0, 30), "あと1分", "00:00:30"},
        {TimeSpan::FromMilliseconds(500), "あと0分", "00:00:00"},
        {TimeSpan(0), "あと0分", "00:00:00"},
        {TimeSpan(-3, 0, 0), "あと0分", "-03:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtility::ConvertDateTimeToLimitDate(now, now + c.left), c.limit) << c.left;
        EXPECT_EQ(StringUtility::ConvertDateTimeToRemainingTime(now, now + c.left), c.clock) << c.left;
    }
    // Minutes and seconds of a span, its hours folded in and its days left out.
    EXPECT_EQ(StringUtility::ConvertTimeSpanToRemainingTime(TimeSpan(0, 1, 2, 3)), "62:03");
    // Three days more change nothing: 1 hour 2 minutes is 62 minutes either way.
    EXPECT_EQ(StringUtility::ConvertTimeSpanToRemainingTime(TimeSpan(3, 1, 2, 3)), "62:03");
    EXPECT_EQ(StringUtility::ConvertTimeSpanToRemainingTime(TimeSpan(0, 0, 9)), "00:09");
}

TEST(StringUtilityTest, DatesAndCampaignPeriods) {
    EXPECT_EQ(StringUtility::ConvertDateTimeToTimeFormat(DateTime(2019, 3, 4, 5, 6, 7)), "2019/03/04 05:06");
    // Seconds are cut, not rounded: 23:59:59 stays 23:59 of the same day.
    EXPECT_EQ(StringUtility::ConvertDateTimeToTimeFormat(DateTime(2020, 12, 31, 23, 59, 59)),
              "2020/12/31 23:59");
    EXPECT_EQ(
        StringUtility::ConvertCampaignLoginBonusLimitFormat(DateTime(2019, 10, 31), DateTime(2019, 11, 7)),
        "期間：10/31(木)～11/7(木)まで");
    // Every weekday letter, Sunday 2024-09-01 to Saturday 2024-09-07.
    const char* letters[] = {"日", "月", "火", "水", "木", "金", "土"};
    for (int day = 1; day <= 7; ++day) {
        const DateTime date(2024, 9, day, 23, 0, 0);
        EXPECT_EQ(StringUtility::ConvertCampaignLoginBonusLimitFormat(date, date),
                  std::string("期間：9/") + std::to_string(day) + "(" + letters[day - 1] + ")～9/" +
                      std::to_string(day) + "(" + letters[day - 1] + ")まで");
    }
}

TEST(StringUtilityTest, PresentLimitShowsTheDateOnlyWhenThereIsOne) {
    using Infrastructure::Data::PresentBox::PresentData;
    const PresentData limited(1, nullptr, "Gem", "", 1, DateTime(2024, 1, 1), DateTime(2024, 2, 3, 4, 5, 0));
    // No limit argument is passed here, and that absence is what yields なし.
    const PresentData forever(2, nullptr, "Gem", "", 1, DateTime(2024, 1, 1));
    EXPECT_EQ(StringUtility::GetLimitDateFromPresentData(limited), "受け取り期限 2024/02/03 04:05");
    EXPECT_EQ(StringUtility::GetLimitDateFromPresentData(forever), "受け取り期限 なし");
}

TEST(StringUtilityTest, FileSizesPickTheUnitAndRoundHalvesToEven) {
    // The unit is chosen from the byte count before rounding: 1048575 is one byte short of 1 MB,
    // so it stays in KB and 1023.999 rounds up to 1024. KB is also the smallest unit, so 512 gives
    // 0.5. Two decimals are kept at most, and trailing zeros are dropped.
    const struct {
        std::int64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0KB"},          {512, "0.5KB"},     {1024, "1KB"},      {1536, "1.5KB"},
        {1152, "1.12KB"},  // 1.125 goes to the even digit
        {1408, "1.38KB"},  // 1.375 likewise
        {1048575, "1024KB"}, {1048576, "1MB"},   {1572864, "1.5MB"}, {1073741823, "1024MB"},
        {1073741824, "1GB"}, {5LL << 30, "5GB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtility::GetFileSize(c.bytes), c.text) << c.bytes;
    }
}

}  // namespace
}  // namespace VRDA::UI::Utility
