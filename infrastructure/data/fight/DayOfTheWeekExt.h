#pragma once

#include <cstdint>

#include "domain/fight/DayOfTheWeek.h"
#include "infrastructure/data/fight/ListInfoData.h"

namespace VRDA::Infrastructure::Data::Fight {

struct DayOfTheWeekExt {
    // Monday 1 to Sunday 7 keep their numbers; any other number is Non.
    static ListInfoData::DayOfTheWeek Convert(Domain::Fight::DayOfTheWeek day) noexcept {
        const auto number = static_cast<std::int32_t>(day);
        return number >= 1 && number <= 7 ? static_cast<ListInfoData::DayOfTheWeek>(number)
                                          : ListInfoData::DayOfTheWeek::Non;
    }
};

}  // namespace VRDA::Infrastructure::Data::Fight
