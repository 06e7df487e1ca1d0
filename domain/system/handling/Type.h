#pragma once

#include <cstdint>

namespace VRDA::Domain::System::Handling {

// How a failure is handled: the UI's error policy reacts to it.
enum class Type : std::int32_t {
    Fatal = 0,
    Retry = 1,
    CancelPurchase = 2,
    DeprecatedApplicationVersion = 3,
    ForceRelogin = 4,
    Maintenance = 5,
};

}  // namespace VRDA::Domain::System::Handling
