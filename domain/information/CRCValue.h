#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Information {

// A CRC held in 64 bits, made from a 32-bit signed integer by sign extension (-1 stays -1).
struct CRCValue final : ValueObject::OneValue<CRCValue, std::int64_t> {
    constexpr explicit CRCValue(std::int32_t value) : OneValue(value) {}
};

}  // namespace VRDA::Domain::Information
