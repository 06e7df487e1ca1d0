#pragma once

#include <cstdint>
#include <vector>

#include "domain/system/IResult.h"
#include "platform/async/Task.h"
#include "platform/core/DateTime.h"

namespace VRDA::Domain::PlayableFighter {

// Keeps the recent taps on fighters.
class ICache {
public:
    virtual ~ICache() = default;

    // Forgets the taps older than one hour and yields how many remain.
    virtual Platform::Task<System::IResult<std::int32_t>> RefreshTapHistory() = 0;
    // Replaces the kept taps with these times and yields their number.
    virtual Platform::Task<System::IResult<std::int32_t>> RegistTapHistory(
        std::vector<::Platform::DateTime> tapTime) = 0;
};

}  // namespace VRDA::Domain::PlayableFighter
