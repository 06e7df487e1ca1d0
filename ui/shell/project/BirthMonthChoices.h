#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VRDA::UI::Project {

// The years and months the age dialog offers: a birth month must lie before the current month.
struct BirthMonthChoices {
    static constexpr std::int32_t MIN_YEAR = 1900;

    // "1900年" up to the current year, ascending; none when the clock stands before MIN_YEAR.
    static std::vector<std::string> Years(std::int32_t currentYear);
    // "1月" to "12月", or for the current year only the months before the current one (none in
    // January).
    static std::vector<std::string> Months(std::int32_t year, std::int32_t currentYear,
                                           std::int32_t currentMonth);
};

}  // namespace VRDA::UI::Project
