/*
 * Turns a date handed in by the caller into the label lists of the age dialog, without reading a
 * clock itself.
 */
#include "ui/shell/project/BirthMonthChoices.h"

namespace VRDA::UI::Project {

std::vector<std::string> BirthMonthChoices::Years(std::int32_t currentYear) {
    std::vector<std::string> years;
    for (std::int32_t year = MIN_YEAR; year <= currentYear; ++year) {
        years.push_back(std::to_string(year) + "年");
    }
    return years;
}

std::vector<std::string> BirthMonthChoices::Months(std::int32_t year, std::int32_t currentYear,
                                                   std::int32_t currentMonth) {
    // In the current year with month 5, last is 4 and the list ends at "4月"; month 1 gives 0 and
    // an empty list.
    const std::int32_t last = year == currentYear ? currentMonth - 1 : 12;
    std::vector<std::string> months;
    for (std::int32_t month = 1; month <= last; ++month) {
        months.push_back(std::to_string(month) + "月");
    }
    return months;
}

}  // namespace VRDA::UI::Project
