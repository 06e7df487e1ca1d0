#pragma once

#include <cstdint>

#include "platform/core/DateTime.h"

namespace VRDA::Domain::System {

// The open end of a period in master data and server replies: 9999-12-31 23:59:59, kind
// Unspecified. An end date equal to it means the period has no end.
class NonLimit {
public:
    NonLimit() = delete;

    static ::Platform::DateTime Value();
    // Always equal to Value().
    static ::Platform::DateTime LimitLessDate();

private:
    static constexpr std::int32_t YEAR = 9999;
    static constexpr std::int32_t MONTH = 12;
    static constexpr std::int32_t DAY = 31;
    static constexpr std::int32_t HOUR = 23;
    static constexpr std::int32_t MIN = 59;
    static constexpr std::int32_t SEC = 59;
};

}  // namespace VRDA::Domain::System
