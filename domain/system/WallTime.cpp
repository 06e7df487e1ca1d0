#include "domain/system/WallTime.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/TimeSpan.h"

namespace VRDA::Domain::System {

::Platform::DateTime WallTimeOf(::Platform::DateTime instant) {
    constexpr std::int64_t TOKYO_OFFSET = 9 * ::Platform::TimeSpan::TicksPerHour;
    // Kept inside the calendar at its far end, as a conversion to local time is.
    const std::int64_t ticks =
        std::min(instant.ToUniversalTime().Ticks(), ::Platform::DateTime::MaxTicks - TOKYO_OFFSET) +
        TOKYO_OFFSET;
    return ::Platform::DateTime(ticks);
}

}  // namespace VRDA::Domain::System
