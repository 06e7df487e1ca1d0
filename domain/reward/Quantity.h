#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Reward {

// How many are given; zero and negative values pass.
struct Quantity final : ValueObject::OneValue<Quantity, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Reward
