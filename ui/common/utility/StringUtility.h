#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace VRDA::Infrastructure::Data::PresentBox {
class PresentData;
}

namespace VRDA::UI::Utility {

// The texts the screens show for numbers, remaining times, dates, campaign periods, present
// limits and file sizes. Callers pass the game clock's now.
class StringUtility final {
public:
    StringUtility() = delete;

    // Digits grouped by three with ","; "0" for zero.
    static std::string ConvertNumToCommaSeparatedNum(std::int64_t num);
    static std::string ConvertNumToCommaSeparatedNum(std::int32_t num);
    // "!#$%&()*+,-./", the digits, ":;<=>?@" and every code point from 'A' to 'z' become their
    // full-width forms; everything else stays.
    static std::string ConvertNarrowToWide(std::string_view text);
    // "あと…" with days, hours and minutes; under a minute left counts as one, under a second
    // (or past the end) as none.
    static std::string ConvertDateTimeToLimitDate(Platform::DateTime now, Platform::DateTime end);
    static std::string GetLimitDateFromPresentData(
        const Infrastructure::Data::PresentBox::PresentData& present);
    // "yyyy/MM/dd HH:mm".
    static std::string ConvertDateTimeToTimeFormat(Platform::DateTime dateTime);
    // "hh:mm:ss" with the days folded into the hours.
    static std::string ConvertDateTimeToRemainingTime(Platform::DateTime now, Platform::DateTime end);
    // "mm:ss" with the hours folded into the minutes; days are not counted.
    static std::string ConvertTimeSpanToRemainingTime(Platform::TimeSpan span);
    static std::string ConvertCampaignLoginBonusLimitFormat(Platform::DateTime start, Platform::DateTime end);
    // KB, MB or GB to at most two decimals, halves to even: 1536 gives "1.5KB".
    static std::string GetFileSize(std::int64_t size);
};

}  // namespace VRDA::UI::Utility
