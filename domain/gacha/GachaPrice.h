#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Gacha {

// How many premium-currency units or tickets one execution costs.
struct GachaPrice final : ValueObject::OneValue<GachaPrice, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Gacha
