#pragma once

#include <cstdint>

namespace VRDA::Domain::Fight {

// The weekday on which a weekday fight is open; Non for none.
enum class DayOfTheWeek : std::int32_t {
    Non = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
    Sunday = 7,
};

}  // namespace VRDA::Domain::Fight
