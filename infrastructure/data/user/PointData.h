#pragma once

#include <cstdint>

#include "platform/core/TimeSpan.h"

namespace VRDA::Infrastructure::Data::User {

// One stamina gauge.
class PointData final {
public:
    PointData(std::int32_t point, std::int32_t max, Platform::TimeSpan remainingTimeToRecovery)
        : m_point(point), m_max(max), m_remainingTimeToRecovery(remainingTimeToRecovery) {}

    // May exceed Max after a recovery beyond the maximum.
    std::int32_t Point() const noexcept { return m_point; }
    std::int32_t Max() const noexcept { return m_max; }
    // Time to the next point; meaningful while Point is below Max.
    Platform::TimeSpan RemainingTimeToRecovery() const noexcept { return m_remainingTimeToRecovery; }

private:
    std::int32_t m_point;
    std::int32_t m_max;
    Platform::TimeSpan m_remainingTimeToRecovery;
};

}  // namespace VRDA::Infrastructure::Data::User
