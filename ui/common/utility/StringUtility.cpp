/*
 * Turns numbers, dates, time spans and byte counts into display text, mostly through composite
 * format strings. The functions keep no state, and those that measure time left take now as an
 * argument instead of reading a clock. Dates with a time go through ConvertDateTimeToTimeFormat,
 * also for a present's limit, while campaign periods use the month, day and weekday helper.
 */
#include "ui/common/utility/StringUtility.h"

#include <array>

#include "infrastructure/data/presentbox/PresentData.h"
#include "platform/core/Format.h"

namespace VRDA::UI::Utility {

namespace Format = Platform::Text::Format;

namespace {

constexpr std::int64_t KILOBYTE = 1LL << 10;
constexpr std::int64_t MEGABYTE = 1LL << 20;
constexpr std::int64_t GIGABYTE = 1LL << 30;

// The characters that have a full-width form in the screens' texts: every printable ASCII
// character from '!' to 'z' except the double quote and the apostrophe.
bool HasWideForm(unsigned char c) {
    // The space and the characters after 'z' ("{|}~") fall outside the range and stay narrow.
    return c >= '!' && c <= 'z' && c != '"' && c != '\'';
}

std::string MonthDayWithWeekday(Platform::DateTime date) {
    // The order must match the numbers of DayOfWeek, with Sunday as 0. A Tuesday, 2, on the fifth
    // of March gives "3/5(火)", without zero padding.
    static constexpr std::array<std::string_view, 7> WEEKDAY_LETTERS = {"日", "月", "火", "水",
                                                                        "木", "金", "土"};
    const auto weekday = WEEKDAY_LETTERS.at(static_cast<std::size_t>(date.DayOfWeek()));
    return Format::Composite("{0}/{1}({2})", date.Month(), date.Day(), weekday);
}

}  // namespace

std::string StringUtility::ConvertNumToCommaSeparatedNum(std::int64_t num) {
    // "#,#" writes nothing at all for zero.
    return num == 0 ? std::string("0") : Format::Composite("{0:#,#}", num);
}

std::string StringUtility::ConvertNumToCommaSeparatedNum(std::int32_t num) {
    return num == 0 ? std::string("0") : Format::Composite("{0:#,#}", num);
}

std::string StringUtility::ConvertNarrowToWide(std::string_view text) {
    std::string out;
    // Three bytes for each input byte is the most the loop can write, so the string does not grow
    // again.
    out.reserve(text.size() * 3);
    // Every matched character is ASCII, so a byte of a multi-byte sequence never matches and the
    // text can be walked byte by byte.
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (!HasWideForm(c)) {
            out.push_back(ch);
            continue;
        }
        const char32_t wide = static_cast<char32_t>(c) + 0xFEE0;  // U+FF01..U+FF5A, three bytes
        // For 'A', 0x41, wide is 0xFF21, and the three bytes written are EF BC A1.
        out.push_back(static_cast<char>(0xE0 | (wide >> 12)));
        out.push_back(static_cast<char>(0x80 | ((wide >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (wide & 0x3F)));
    }
    return out;
}

std::string StringUtility::ConvertDateTimeToLimitDate(Platform::DateTime now, Platform::DateTime end) {
    const Platform::TimeSpan span = end - now;
    // The largest non-zero unit picks the format, and smaller units are written even when zero:
    // exactly two days gives "あと2日0時間0分". Seconds are dropped from one minute up, so 1 minute 59
    // seconds gives "あと1分".
    if (span.Days() >= 1) {
        return Format::Composite("あと{0}日{1}時間{2}分", span.Days(), span.Hours(), span.Minutes());
    }
    if (span.Hours() >= 1) {
        return Format::Composite("あと{0}時間{1}分", span.Hours(), span.Minutes());
    }
    if (span.Minutes() >= 1) {
        return Format::Composite("あと{0}分", span.Minutes());
    }
    if (span.Seconds() >= 1) {
        return "あと1分";
    }
    return "あと0分";
}

std::string StringUtility::GetLimitDateFromPresentData(
    const Infrastructure::Data::PresentBox::PresentData& present) {
    // The limit date is read only when the present has one.
    if (present.ExistsLimitDate()) {
        return "受け取り期限 " + ConvertDateTimeToTimeFormat(present.LimitDate());
    }
    return "受け取り期限 なし";
}

std::string StringUtility::ConvertDateTimeToTimeFormat(Platform::DateTime dateTime) {
    return Format::Composite("{0:yyyy/MM/dd HH:mm}", dateTime);
}

std::string StringUtility::ConvertDateTimeToRemainingTime(Platform::DateTime now, Platform::DateTime end) {
    const Platform::TimeSpan span = end - now;
    // One day, 2 hours, 3 minutes and 4 seconds give "26:03:04". "00" is a minimum width, so five
    // days give "120:00:00".
    return Format::Composite("{0:00}:{1:00}:{2:00}", span.Days() * 24 + span.Hours(), span.Minutes(),
                             span.Seconds());
}

std::string StringUtility::ConvertTimeSpanToRemainingTime(Platform::TimeSpan span) {
    // One hour, 5 minutes and 9 seconds give "65:09".
    return Format::Composite("{0:00}:{1:00}", span.Hours() * 60 + span.Minutes(), span.Seconds());
}

std::string StringUtility::ConvertCampaignLoginBonusLimitFormat(Platform::DateTime start,
                                                                Platform::DateTime end) {
    return "期間：" + MonthDayWithWeekday(start) + "～" + MonthDayWithWeekday(end) + "まで";
}

std::string StringUtility::GetFileSize(std::int64_t size) {
    double value = 0;
    std::string_view unit;
    // The unit is chosen from the exact size, before rounding: 1048575 bytes is still under a
    // megabyte and comes out as "1024KB". Sizes under a kilobyte are shown as a fraction, 512 as
    // "0.5KB".
    if (size >= GIGABYTE) {
        value = static_cast<double>(size) / static_cast<double>(GIGABYTE);
        unit = "GB";
    } else if (size >= MEGABYTE) {
        value = static_cast<double>(size) / static_cast<double>(MEGABYTE);
        unit = "MB";
    } else {
        value = static_cast<double>(size) / static_cast<double>(KILOBYTE);
        unit = "KB";
    }
    // Rounding comes first so that the format has no further digits to round: 1152 bytes is 1.125
    // and gives "1.12KB". "0.##" drops trailing zeros but keeps the leading one.
    return Format::Composite("{0:0.##}{1}", Format::RoundHalfToEven(value, 2), unit);
}

}  // namespace VRDA::UI::Utility
