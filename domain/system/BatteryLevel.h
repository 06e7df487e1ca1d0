#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::System {

// The device's battery charge in percent: 1 to 100.
struct BatteryLevel final
    : ValueObject::OneValue<BatteryLevel, std::int32_t, ValueObject::IntQuantity<1, 100>> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::System
