#pragma once

#include <cstdint>

namespace VRDA::Domain::Fight {

// A fight of the weekday fight list, or an intruder fight of an event.
enum class Type : std::int32_t {
    ByDayOfTheWeek = 0,
    OutbreakBattle = 1,
};

}  // namespace VRDA::Domain::Fight
