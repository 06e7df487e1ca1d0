#pragma once

#include <cstdint>
#include <limits>

#include "platform/core/Exceptions.h"
#include "platform/core/TimeSpan.h"

namespace VRDA::Domain::Player {

// The time until a gauge gains its next point.
class RecoveryTime {
public:
    explicit constexpr RecoveryTime(std::int64_t milliseconds) noexcept : m_milliseconds(milliseconds) {}

    // No time left.
    static const RecoveryTime& Min() {
        static const RecoveryTime min(0);
        return min;
    }

    constexpr std::int64_t Value() const noexcept { return m_milliseconds; }

    // The milliseconds as a time span; beyond what a time span holds, an overflow error.
    ::Platform::TimeSpan LeftTimeSpan() const {
        constexpr std::int64_t limit =
            std::numeric_limits<std::int64_t>::max() / ::Platform::TimeSpan::TicksPerMillisecond;
        if (m_milliseconds > limit || m_milliseconds < -limit) {
            throw ::Platform::OverflowException();
        }
        return ::Platform::TimeSpan::FromTicks(m_milliseconds * ::Platform::TimeSpan::TicksPerMillisecond);
    }

    friend constexpr bool operator==(const RecoveryTime&, const RecoveryTime&) = default;

private:
    std::int64_t m_milliseconds;
};

}  // namespace VRDA::Domain::Player
