#pragma once

#include <cstdint>

#include "domain/valueobject/OneValue.h"

namespace VRDA::Domain::Gacha {

// The master category a gacha group belongs to.
struct GachaCategoryId final : ValueObject::OneValue<GachaCategoryId, std::int32_t> {
    using OneValue::OneValue;
};

}  // namespace VRDA::Domain::Gacha
