#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Campaign {

// A campaign's effect value as the master data gives it.
struct Amount final : ValueObject::OneValue<Amount, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Campaign
