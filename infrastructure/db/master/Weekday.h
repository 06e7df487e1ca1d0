#pragma once

#include <cstdint>

#include "platform/core/DateTime.h"

namespace VRDA::Infrastructure::DB::Master {

// Master tables number the weekdays 1 (Monday) to 7 (Sunday); the calendar counts from Sunday 0.
inline ::Platform::DayOfWeek WeekdayToDayOfWeek(std::int32_t weekday) {
    return static_cast<::Platform::DayOfWeek>(weekday == 7 ? 0 : weekday);
}

}  // namespace VRDA::Infrastructure::DB::Master
