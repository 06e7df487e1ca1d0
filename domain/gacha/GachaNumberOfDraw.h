#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Gacha {

// How many cards one execution draws.
struct GachaNumberOfDraw final : ValueObject::OneValue<GachaNumberOfDraw, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Gacha
